#pragma once

#include <cstdint>
#include <string>

class _sPixelShader;
class _sVertexShader;

/// A named pair of a vertex and a fragment program, which is what materials refer to. The shader
/// manager owns the pair and both programs.
class _sShader {
public:
    using ConstantCallback = void (*)(void* data);

    _sShader(uint32_t id, const char* name, _sVertexShader* vs, _sPixelShader* ps)
        : name_(name), id_(id), vertexShader_(vs), pixelShader_(ps) {}

    uint32_t getID() const { return id_; }
    const char* getName() const { return name_.c_str(); }
    _sVertexShader* getVertexShader() const { return vertexShader_; }
    _sPixelShader* getPixelShader() const { return pixelShader_; }
    void setVertexShader(_sVertexShader* vs) { vertexShader_ = vs; }
    void setPixelShader(_sPixelShader* ps) { pixelShader_ = ps; }

    /// `proc(data)` runs whenever the pair is bound, after the standard constants were sent.
    void setConstantCallback(ConstantCallback proc, void* data) {
        callback_ = proc;
        callbackData_ = data;
    }
    ConstantCallback getConstantCallbackProc() const { return callback_; }
    void* getConstantCallbackData() const { return callbackData_; }

private:
    std::string name_;
    uint32_t id_;
    _sVertexShader* vertexShader_;
    _sPixelShader* pixelShader_;
    ConstantCallback callback_ = nullptr;
    void* callbackData_ = nullptr;
};

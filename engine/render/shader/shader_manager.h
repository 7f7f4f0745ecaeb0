#pragma once

#include "engine/database/shader_lookup.h"
#include "engine/render/shader/shader.h"
#include "engine/render/shader/shader_constant.h"
#include "engine/render/shader/shader_manager_base.h"
#include "engine/render/shader/shader_program.h"
#include "platform/cg/cg.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Owns every GPU program and pair: compiles Cg sources, caches the compiled text beside them,
/// finds pairs by name or by vertex description word, and binds them. The one instance is
/// _sScene::pShaderManager. Main thread only, with the context current.
///
/// Programs and pairs keep their address and id until terminate(), also when loaded again.
class _sShaderManager : public _sShaderManagerBase, public _sSerial::ShaderLookup {
public:
    /// An array of texts that ends with a null pointer.
    using TextList = const char* const*;

    static constexpr size_t kMaxVertexShaders = 1024;
    static constexpr size_t kMaxPixelShaders = 512;
    static constexpr size_t kMaxShaders = 1024;
    static constexpr size_t kMaxNameLength = 255;
    /// As a profile argument: the profile that the manager chose.
    static constexpr CGprofile kDefaultProfile{};

    /// Loads the engine's own programs and pairs; false when one of them cannot be had.
    bool initialize() override;
    /// Releases everything. Must run before the destructor, while the context exists.
    void terminate() override;

    /// The record of standard constants; null outside initialize() .. terminate().
    _sShaderConstant* getShaderConstant() const { return constants_.get(); }

    // Registration. A name that exists already is given the new code, or keeps its old code on
    // failure. All fail when the table is full or the name is longer than kMaxNameLength.

    /// Compiles `path` as compileShader() does, with the entry "main". `text`, unless null,
    /// receives the compiled text. The third argument is not read.
    bool addVertexShader(const char* name, const char* path, const char*, TextList macros,
                         const char* includeDir, TextList includes,
                         CGprofile profile = kDefaultProfile, std::string* text = nullptr);
    bool addPixelShader(const char* name, const char* path, TextList macros, const char* includeDir,
                        TextList includes, CGprofile profile = kDefaultProfile,
                        std::string* text = nullptr);
    bool addVertexShaderFromCompiledCode(const char* name, const char* text, const char* = "");
    bool addPixelShaderFromCompiledCode(const char* name, const char* text);
    /// False when either program is not registered.
    bool addShader(const char* name, const char* vertexName, const char* pixelName);

    /// The three steps that load the engine's own programs and pairs.
    bool setDefaultVertexShader();
    bool setDefaultPixelShader();
    bool setDefaultShader();

    // Lookups; null when there is none.

    _sVertexShader* getVertexShaderByName(const char* name) const;
    _sPixelShader* getPixelShaderByName(const char* name) const;
    _sShader* getShaderByName(const char* name) override;
    _sVertexShader* getVertexShaderByID(uint32_t id) const;
    _sPixelShader* getPixelShaderByID(uint32_t id) const;
    _sShader* getShaderByID(uint32_t id) const;
    _sVertexDeclaration* getVertexDeclarationByID(uint32_t) const { return nullptr; }
    uint32_t getVertexShaderNumber() const { return static_cast<uint32_t>(vertexShaders_.size()); }
    uint32_t getPixelShaderNumber() const { return static_cast<uint32_t>(pixelShaders_.size()); }
    uint32_t getShaderNumber() const { return static_cast<uint32_t>(shaders_.size()); }
    uint32_t getVertexDeclarationNumber() const { return 0; }
    /// The engine's pair for a vertex description word (see shader_desc.h).
    _sShader* getShaderByDesc(uint32_t desc) override;
    /// A simpler pair of the engine for a word that has none.
    _sShader* getReplacementShader(uint32_t desc) override;
    const char* getShaderName(const _sShader& pair) const override { return pair.getName(); }

    // Binding.

    /// Binds both programs, sends the standard constants and runs the pair's callback. Null does
    /// nothing.
    void loadShader(const _sShader* pair) override;
    static void loadVertexShader(_sVertexShader* program);
    static void loadPixelShader(_sPixelShader* program);
    /// Sends the standard constants again for a pair that is bound.
    bool setShaderConstant(const _sShader* pair);
    static _sVertexShader* getCurrentVertexShader() { return bk_pVertexShader; }
    static _sPixelShader* getCurrentPixelShader() { return bk_pPixelShader; }
    /// Forgets what is bound. For those who bind or disable programs themselves.
    static void clearShadowingShader();
    /// The inputs of the bound vertex program.
    static _sVertexAttribute* getVertexAttr() { return pVertexAttr; }
    static void setVertexAttr(_sVertexAttribute* inputs) { pVertexAttr = inputs; }

    // Compiling.

    /// Takes the best profile of each kind that OpenGL can run.
    void chooseProfile();
    CGprofile getVertexProfile() const { return vertexProfile_; }
    CGprofile getFragmentProfile() const { return fragmentProfile_; }
    CGcontext getCgContext() const { return context_; }
    /// The "#define" lines that tell a source its profile; valid until the next call.
    TextList getVertexShaderMacro() const;
    TextList getPixelShaderMacro() const;
    /// The data root, which is the value of KIV_DIR or else empty.
    static const char* getShaderFilePath();
    /// Compiles the macro lines, the include files and the source, joined in this order. A compile
    /// error leaves that text in "err.cg" in the working directory. The caller owns `*out`.
    bool compileShader(const char* path, const char* entry, TextList macros, const char* includeDir,
                       TextList includes, const CGprofile* profile, CGprogram* out);

    // The cache: compiled text beside its source, ".asm_gl" in place of ".cg"; for an installed
    // game, or where the source's folder may not be written, under the source's path in the user's
    // cache folder ($XDG_CACHE_HOME/hvzgame, else ~/.cache/hvzgame).

    /// Reads the cache file of the source `path`, unless it is missing, empty, or older than the
    /// source or an include file: first where this program writes it, then beside the source.
    /// Sources that do not exist do not count.
    static bool searchCompileShader(const char* path, std::string* text, const char* includeDir,
                                    TextList includes);
    /// Leaves a cache file that already holds `text` as it is.
    static bool writeCompileShaderCode(const char* path, const char* text);
    /// `*result` is -1, 0 or 1 as `a` is older than, as old as or newer than `b`. False, and 0,
    /// when either cannot be examined.
    static bool checkFileUpdate(const char* a, const char* b, int32_t* result);

    static inline _sVertexShader* bk_pVertexShader = nullptr;
    static inline _sPixelShader* bk_pPixelShader = nullptr;
    static inline _sVertexAttribute* pVertexAttr = nullptr;

private:
    CGcontext context_{};
    CGprofile vertexProfile_{};
    CGprofile fragmentProfile_{};
    std::vector<std::unique_ptr<_sVertexShader>> vertexShaders_;
    std::vector<std::unique_ptr<_sPixelShader>> pixelShaders_;
    std::vector<std::unique_ptr<_sShader>> shaders_;
    std::unique_ptr<_sShaderConstant> constants_;
};

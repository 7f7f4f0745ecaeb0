#pragma once

#include "foundation/platform.h"

#include <string>
#include <utility>

namespace test {

/// Collects the platform's diagnoses, in place of printing them, for as long as it lives.
class DiagnosisLog {
public:
    DiagnosisLog() : previous_(kiv::Platform::setDiagnosisHandler(append)) { text_.clear(); }
    ~DiagnosisLog() { kiv::Platform::setDiagnosisHandler(previous_); }
    DiagnosisLog(const DiagnosisLog&) = delete;
    DiagnosisLog& operator=(const DiagnosisLog&) = delete;

    /// What was diagnosed since the last call.
    std::string take() {
        const kiv::Platform::GlobalLock lock;
        return std::exchange(text_, {});
    }

private:
    static void append(kiv::Platform::Severity, const char* text) { text_ += text; }

    static inline std::string text_;
    kiv::Platform::DiagnosisHandler previous_;
};

} // namespace test

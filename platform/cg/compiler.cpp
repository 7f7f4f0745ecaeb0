/*
 * Chains the stages and turns a thrown Error into the result's error text, leaving the program
 * text empty. Bindings is built on Code, so the assembler reads both once the evaluator has
 * finished.
 */
#include "platform/cg/compiler.h"

#include "platform/cg/assembler.h"
#include "platform/cg/error.h"
#include "platform/cg/evaluator.h"
#include "platform/cg/parser.h"
#include "platform/cg/preprocessor.h"

namespace cg {

Compiled compile(std::string_view source, Stage stage, std::string_view entry) {
    try {
        const Unit unit = parse(preprocess(tokenize(source)));
        Code code(stage);
        Bindings bindings(code);
        Evaluator(unit, code, bindings).runEntry(entry);
        return {.text = assemble(code, bindings)};
    } catch (const Error& error) {
        return {.error = "line " + std::to_string(error.line) + ": " + error.message};
    }
}

} // namespace cg

/*
 * Builds a Unit of structures, globals and functions by recursive descent over the token list.
 * Parser::run picks the kind of each top-level item, and specifiers and declarator are shared by
 * members, globals, parameters and local variables. Function bodies go through statement, which
 * calls itself for nested statements and leaves expressions to the base class ExpressionParser.
 * Structures and aliases enter namedTypes_ as they are read, so a type must be declared before its
 * use.
 */
#include "platform/cg/parser.h"

#include "platform/cg/constant_expression.h"
#include "platform/cg/error.h"
#include "platform/cg/expression_parser.h"

#include <algorithm>

namespace cg {
namespace {

using Kind = Statement::Kind;

constexpr int kMaxStructureNesting = 8;
constexpr std::string_view kQualifiers[] = {"uniform", "static", "const",  "in",
                                            "out",     "inout",  "inline", "varying"};
// Refused by name in statement, as they would otherwise be read as the start of an expression.
constexpr std::string_view kUnsupportedStatements[] = {"break", "continue", "do", "switch", "goto"};

bool isQualifier(const Token& token) {
    return std::ranges::count(kQualifiers, token.text) != 0;
}

void addMember(Structure& structure, const Declaration& member) {
    if (member.initialiser)
        fail(member.line, "a member cannot have an initialiser");
    // Nesting is one more than that of the deepest member.
    if (member.type.structure)
        structure.nesting = std::max(structure.nesting, member.type.structure->nesting + 1);
    // The size so far is the new member's offset, so it must be stored before the size grows: a
    // float4 followed by a float2 gets the offsets 0 and 4, and the size ends at 6.
    structure.members.push_back({member.type, member.name, member.semantic, structure.size});
    structure.size += member.type.size();
    if (structure.size > kMaxTypeSize || structure.nesting > kMaxStructureNesting)
        fail(member.line, "the structure is too large");
}

class Parser : ExpressionParser {
public:
    explicit Parser(const std::vector<Token>& tokens) : ExpressionParser(tokens) {}

    Unit run() {
        while (peek().kind != Token::Kind::End) {
            if (accept("struct"))
                structure();
            else if (accept("typedef"))
                typeAlias();
            else if (!accept(";"))
                globalOrFunction();
        }
        // Empties unit_, so a Parser can run only once.
        return std::move(unit_);
    }

private:
    void structure() {
        // Types keep a pointer to this element, so it must stay at the same address while more
        // structures are added and when the unit is moved out.
        Structure& structure = unit_.structures.emplace_back(Structure{name()});
        expect("{");
        do {
            for (const Declaration& member : declarators(specifiers()))
                addMember(structure, member);
        } while (!accept("}"));
        expect(";");
        // Entered after the closing brace, so within its own body the name does not yet stand for
        // this structure.
        namedTypes_[structure.name] = {.base = Base::Struct, .structure = &structure};
    }

    void typeAlias() {
        const Type aliased = type();
        namedTypes_[name()] = aliased;
        expect(";");
    }

    void globalOrFunction() {
        const Declaration common = specifiers();
        // The name is still unread at this point. A bracket behind it tells a function from a
        // global, and both have the same specifiers before it.
        if (peek(1).is("("))
            return function(common);
        for (Declaration& global : declarators(common))
            unit_.globals.push_back(std::move(global));
    }

    void function(const Declaration& result) {
        Function function{result};
        function.result.name = name();
        function.parameters = parameters();
        function.result.semantic = semantic();
        if (accept(";"))
            return; // Functions are found in any order, so a prototype says nothing new.
        function.body = block();
        unit_.functions.push_back(std::move(function));
    }

    std::vector<Declaration> parameters() {
        std::vector<Declaration> list;
        expect("(");
        // Takes `void` only when it stands alone between the brackets.
        if (peek(1).is(")"))
            accept("void");
        if (accept(")"))
            return list;
        do {
            list.push_back(declarator(specifiers()));
            // A parameter without a qualifier becomes an input. `out` alone stays output only, and
            // `inout` has already set both flags.
            list.back().isIn |= !list.back().isOut;
            if (list.back().initialiser)
                fail(list.back().line, "default arguments are not supported");
        } while (accept(","));
        expect(")");
        return list;
    }

    /// The qualifiers and the type, which the names that follow have in common.
    Declaration specifiers() {
        Declaration common{.line = peek().line};
        // Qualifiers may come in any order and may repeat. `inline` and `varying` are accepted but
        // set no flag.
        while (isQualifier(peek())) {
            const Token& word = take();
            common.isUniform |= word.is("uniform");
            common.isStatic |= word.is("static");
            common.isConst |= word.is("const");
            common.isIn |= word.is("in") || word.is("inout");
            common.isOut |= word.is("out") || word.is("inout");
        }
        common.type = type();
        return common;
    }

    std::vector<Declaration> declarators(const Declaration& common) {
        std::vector<Declaration> list;
        do
            list.push_back(declarator(common));
        while (accept(","));
        expect(";");
        return list;
    }

    Declaration declarator(Declaration declaration) {
        declaration.line = peek().line;
        declaration.name = name();
        // Checked here and not in specifiers, because a function may return void and its result
        // does not pass through declarator.
        if (declaration.type.base == Base::Void)
            fail(declaration.line, quoted(declaration.name) + " cannot be void");
        if (accept("["))
            declaration.type.length = arrayLength(declaration.type);
        declaration.semantic = semantic();
        if (accept("="))
            declaration.initialiser = initialiser();
        return declaration;
    }

    int arrayLength(const Type& element) {
        const int line = peek().line;
        std::vector<Token> tokens;
        while (!accept("]")) {
            // Macros have been replaced by now, so a name left here has no value. Stopping at End
            // keeps an unclosed bracket from running past the tokens.
            if (peek().kind == Token::Kind::End || peek().kind == Token::Kind::Name)
                expected("a number as the array's length");
            tokens.push_back(take());
        }
        const double length = evaluateConstant(tokens, line);
        // Written as a negation so that a length that is not a number is refused too. The product
        // is computed in double and cannot overflow an int, and a length of 2.5 is cut to 2.
        if (!(length >= 1 && length * element.size() <= kMaxTypeSize))
            fail(line, "the array's length is out of range");
        return int(length);
    }

    // Returns an empty text if there is none. `: register(c0)` and `: c0` both give "c0", so the
    // two forms cannot be told apart afterwards.
    std::string_view semantic() {
        if (!accept(":"))
            return {};
        if (!accept("register"))
            return name();
        expect("(");
        const std::string_view place = name();
        expect(")");
        return place;
    }

    Statement block() {
        Statement block{Kind::Block, peek().line};
        expect("{");
        while (!accept("}"))
            block.children.push_back(statement());
        return block;
    }

    Statement statement() {
        const int line = peek().line;
        // Lives until this statement has been read, so depth_ covers the statements nested inside
        // it.
        const Nesting nesting(depth_, line);
        if (std::ranges::count(kUnsupportedStatements, peek().text) != 0)
            fail(line, quoted(peek().text) + " is not supported");
        if (peek().is("{"))
            return block();
        if (accept("if"))
            return ifStatement(line);
        if (accept("for"))
            return forLoop(line);
        if (accept("while"))
            return whileLoop(line);
        if (accept("return"))
            return {Kind::Return, line, expressionBefore(";")};
        if (accept("discard")) {
            expect(";");
            return {Kind::Discard, line};
        }
        return simpleStatement();
    }

    Statement simpleStatement() {
        const int line = peek().line;
        // A type name followed by a bracket is a constructor call, as in `float3(1, 2, 3)`, and so
        // belongs to an expression.
        if (isQualifier(peek()) || (typeNamed(peek()) && !peek(1).is("(")))
            return {.kind = Kind::Declare, .line = line, .declarations = declarators(specifiers())};
        // A lone `;` becomes an Evaluate without an expression.
        return {Kind::Evaluate, line, expressionBefore(";")};
    }

    Statement ifStatement(int line) {
        Statement branch{Kind::If, line, bracketedCondition()};
        branch.children.push_back(statement());
        // There are always two children, the second being an empty statement if there is no else.
        // An else goes to the nearest if, because the inner statement call sees it first.
        branch.children.push_back(accept("else") ? statement() : Statement{.line = line});
        return branch;
    }

    // A loop's children are the start, the step and the body, in that order, with the condition in
    // `expression`. whileLoop has to keep the same layout.
    Statement forLoop(int line) {
        Statement loop{Kind::Loop, line};
        expect("(");
        loop.children.push_back(simpleStatement());
        // Read without the empty case of expressionBefore, so unlike the start and the step, the
        // condition must be there.
        loop.expression = expression();
        expect(";");
        loop.children.push_back({Kind::Evaluate, line, expressionBefore(")")});
        loop.children.push_back(statement());
        return loop;
    }

    Statement whileLoop(int line) {
        Statement loop{Kind::Loop, line, bracketedCondition()};
        // Fills the places of the start and the step, so that the body is the third child here
        // too.
        loop.children.assign(2, Statement{.line = line});
        loop.children.push_back(statement());
        return loop;
    }

    Expression bracketedCondition() {
        expect("(");
        Expression condition = expression();
        expect(")");
        return condition;
    }

    // Consumes `end` in either case. An empty result means that nothing stood before it, as in
    // `return;`.
    std::optional<Expression> expressionBefore(std::string_view end) {
        if (accept(end))
            return std::nullopt;
        Expression value = expression();
        expect(end);
        return value;
    }

    Unit unit_;
};

} // namespace

Unit parse(const std::vector<Token>& tokens) {
    return Parser(tokens).run();
}

} // namespace cg

/*
 * Reads PL/SQL blocks and the SQL commands that can stand in them by recursive descent, taking
 * tokens from one shared position. CommandList repeats BlockCommand, which tries SqlCommand first
 * and its own keywords after; as SqlCommand also opens nested blocks, the readers call each other
 * to whatever depth the source has. Separators belong to the lists: a command or declaration ends
 * in front of its semicolon, and CommandList or ReadDeclarations takes it. A reader that finds the
 * wrong token raises, so no half-read command is returned.
 */
#include "host/database/syntax/Parser.h"

namespace db {
namespace {

constexpr int CompileError = 6550;

} // namespace

// The commands that may stand alone or in a block.
std::optional<Parser::Node> Parser::SqlCommand()
{
    if (AtQuery() || At("(")) {
        SelectInto select;
        select.query = QueryExpression(&select.into);
        return select;
    }
    if (Accept("INSERT"))
        return Insert();
    if (Accept("UPDATE"))
        return Update();
    if (Accept("DELETE"))
        return Delete();
    if (Accept("MERGE"))
        return Merge();
    if (AcceptAny({"COMMIT WORK", "COMMIT"}))
        return Control{Control::Commit};
    // Has to be tried before the plain ROLLBACK, which would take the first word and leave TO and
    // the name behind.
    if (AcceptAny({"ROLLBACK TO SAVEPOINT", "ROLLBACK TO"}))
        return Control{Control::RollbackTo, Identifier()};
    if (AcceptAny({"ROLLBACK WORK", "ROLLBACK"}))
        return Control{Control::Rollback};
    if (Accept("SAVEPOINT"))
        return Control{Control::Savepoint, Identifier()};
    if (Accept("LOCK TABLE"))
        return LockTable();
    if (AtAny({"BEGIN", "DECLARE"}))
        return AnonymousBlock();
    return std::nullopt;
}

Control Parser::LockTable()
{
    Control lock{.kind = Control::Lock, .tables = List(&Parser::DottedName)};
    Expect("IN", 1738);
    // Takes the words of a mode such as SHARE ROW EXCLUSIVE and keeps none; only the tables and
    // NOWAIT reach the result.
    while (AcceptAny({"ROW", "SHARE", "UPDATE", "EXCLUSIVE"})) {
    }
    Expect("MODE", 1739);
    lock.noWait = Accept("NOWAIT");
    return lock;
}

Block Parser::AnonymousBlock()
{
    Block block;
    if (Accept("DECLARE"))
        ReadDeclarations(block.declarations);
    ReadBlockBody(block);
    return block;
}

void Parser::ReadBlockBody(Block& block)
{
    Expect("BEGIN", CompileError);
    block.body = CommandList();
    if (Accept("EXCEPTION"))
        do
            block.handlers.push_back(ExceptionHandler());
        while (At("WHEN"));
    Expect("END", CompileError);
    if (AtIdentifier())
        Take();
}

Handler Parser::ExceptionHandler()
{
    Handler handler;
    Expect("WHEN", CompileError);
    // OTHERS leaves the list empty, which no handler with names can, since that path adds at least
    // one.
    if (!Accept("OTHERS"))
        do
            handler.exceptions.push_back(DottedName());
        while (Accept("OR"));
    Expect("THEN", CompileError);
    handler.body = CommandList();
    return handler;
}

void Parser::ReadDeclarations(Declarations& declarations)
{
    // Neither word is taken: a block goes on with BEGIN, and a package without commands of its own
    // ends at END.
    while (!AtAny({"BEGIN", "END"})) {
        if (AtAny({"FUNCTION", "PROCEDURE"})) {
            ReadRoutine(declarations);
        } else if (AtAny({"TYPE", "SUBTYPE"})) {
            ReadType(declarations);
        } else if (Accept("PRAGMA")) {
            ReadPragma(declarations);
        } else if (Accept("CURSOR")) {
            CursorDeclaration& cursor = declarations.cursors[Identifier(CompileError)];
            cursor.parameters = Parameters();
            Expect("IS", CompileError);
            cursor.query = QueryExpression();
        } else if (Peek(1).key == "EXCEPTION") {
            declarations.exceptions[Identifier(CompileError)] = 0;
            Take();
        } else {
            declarations.variables.push_back(Variable());
        }
        Expect(";", CompileError);
    }
}

void Parser::ReadPragma(Declarations& declarations)
{
    if (Accept("AUTONOMOUS_TRANSACTION")) {
        declarations.autonomous = true;
        return;
    }
    Expect("EXCEPTION_INIT (", CompileError);
    int& code = declarations.exceptions[Identifier(CompileError)];
    Expect(",", CompileError);
    code = std::abs(Integer());
    CloseParenthesis();
}

void Parser::ReadRoutine(Declarations& declarations)
{
    const bool function = Take().text == "FUNCTION";
    // Braces fix the order of evaluation, so the name is read before the parameters. Only the last
    // part of a dotted name is kept.
    Routine routine{DottedName().last(), Parameters()};
    if (function) {
        Expect("RETURN", CompileError);
        routine.result = TypeReference();
    }
    // These words may come in any order and number; PIPELINED alone leaves a trace.
    while (AtAny({"PIPELINED", "DETERMINISTIC", "AUTHID", "CURRENT_USER", "DEFINER"}))
        routine.pipelined |= Take().text == "PIPELINED";
    if (At(";"))
        return; // announced here, written elsewhere
    if (!Accept("AS"))
        Expect("IS", CompileError);
    ReadDeclarations(routine.block.declarations);
    ReadBlockBody(routine.block);
    declarations.routines.push_back(std::make_shared<const Routine>(std::move(routine)));
}

void Parser::ReadType(Declarations& declarations)
{
    const bool subtype = Take().text == "SUBTYPE";
    TypeDeclaration& type = declarations.types[DottedName().last()] = {};
    if (!Accept("AS"))
        Expect("IS", CompileError);
    if (subtype)
        type.base = TypeReference();
    else if (Accept("TABLE OF"))
        type.element = TypeReference();
    else if (AcceptAny({"RECORD", "OBJECT"}))
        type.fields = Parameters();
    else
        Refuse(3001, "unimplemented feature: only RECORD, OBJECT and TABLE OF types exist");
}

// Reads local variables, parameters and the fields of RECORD and OBJECT types alike, so each use
// accepts the words of the others.
Declaration Parser::Variable()
{
    Declaration variable{Identifier(CompileError)};
    variable.constant = Accept("CONSTANT");
    const bool in = Accept("IN");
    variable.out = Accept("OUT");
    // Without either word a parameter is IN: nothing gives in, OUT gives out alone, IN OUT gives
    // both.
    variable.in = in || !variable.out;
    Accept("NOCOPY");
    variable.type = TypeReference();
    Accept("NOT NULL");
    if (AcceptAny({":=", "DEFAULT"}))
        variable.initial = Expression();
    return variable;
}

std::vector<Declaration> Parser::Parameters()
{
    if (!Accept("("))
        return {};
    auto parameters = List(&Parser::Variable);
    CloseParenthesis();
    return parameters;
}

TypeName Parser::TypeReference()
{
    if (const auto builtIn = BuiltInType())
        return {TypeName::BuiltIn, *builtIn};
    if (!AtIdentifier())
        Refuse(902, "invalid datatype");
    const Name name = DottedName();
    // The name has to be read before this list: its parts are evaluated left to right, and the %
    // suffix follows the name in the source.
    return {Accept("% TYPE")      ? TypeName::TypeOf
            : Accept("% ROWTYPE") ? TypeName::RowTypeOf
                                  : TypeName::Named,
            {},
            name};
}

std::optional<DataType> Parser::BuiltInType()
{
    if (AcceptAny({"NUMBER", "NUMERIC", "DECIMAL"})) {
        // NUMBER(10,2) gives size 10 and scale 2, NUMBER(5) gives 5 and 0, NUMBER(*,2) gives 0 and
        // 2. Without parentheses both keep the defaults of DataType.
        DataType type{Type::Number};
        if (Accept("(")) {
            type.size = Accept("*") ? 0 : Integer();
            type.scale = Accept(",") ? Integer() : 0;
            CloseParenthesis();
        }
        return type;
    }
    if (AcceptAny({"INTEGER", "INT", "SMALLINT", "PLS_INTEGER", "BINARY_INTEGER"}))
        return DataType{Type::Number, 0, 0};
    // LONG RAW is binary and has to get past this test, or LONG would be taken as text and RAW
    // left over.
    if (AcceptAny({"CLOB", "NCLOB"}) || (!At("LONG RAW") && Accept("LONG")))
        return DataType{.base = Type::Text, .large = true};

    const Type base = AcceptAny({"VARCHAR2", "VARCHAR", "NVARCHAR2", "CHAR", "NCHAR"})             ? Type::Text
                      : AcceptAny({"DATE", "TIMESTAMP"})                                           ? Type::Date
                      : AcceptAny({"FLOAT", "REAL", "DOUBLE PRECISION", "BINARY_DOUBLE", "ROWID"}) ? Type::Number
                      : AcceptAny({"BLOB", "RAW", "LONG RAW"})                                     ? Type::Blob
                      : Accept("BOOLEAN")                                                          ? Type::Boolean
                                                                                                   : Type::Unknown;
    if (base == Type::Unknown)
        return std::nullopt;
    DataType type{base};
    if (Accept("(")) {
        const int size = Integer();
        // Only text keeps its length: VARCHAR2(20 CHAR) gives 20, RAW(16) gives 0. CHAR and BYTE
        // are read and dropped, so they make no difference.
        type.size = base == Type::Text ? size : 0;
        AcceptAny({"CHAR", "BYTE"});
        CloseParenthesis();
    }
    return type;
}

int Parser::Integer()
{
    const int sign = Accept("-") ? -1 : 1;
    if (Peek().kind != Token::Number)
        Refuse(2017, "integer value required");
    return sign * Take().text.toInt();
}

Commands Parser::CommandList()
{
    Commands commands;
    // At least one command is needed, so BEGIN END is refused by BlockCommand. EXIT WHEN doesn't
    // end the list, as LoopJump takes that WHEN itself.
    do {
        const int line = Peek().line;
        commands.push_back({BlockCommand(), line});
        Expect(";", CompileError);
    } while (!AtAny({"END", "ELSE", "ELSIF", "WHEN", "EXCEPTION"}));
    return commands;
}

Parser::Node Parser::BlockCommand()
{
    QString label;
    if (Accept("<<")) {
        // Only LoopCommand uses the label; in front of another command it is read and dropped.
        label = Identifier(CompileError);
        Expect(">>", CompileError);
    }
    if (auto command = SqlCommand()) {
        // Inside a block the rows need a target; TopCommand lets the same SELECT through without
        // one.
        if (const auto* select = std::get_if<SelectInto>(&*command); select && select->into.empty())
            Refuse(CompileError, "PLS-00428: an INTO clause is expected in this SELECT statement");
        return std::move(*command);
    }
    if (Accept("NULL"))
        return Control{};
    if (Accept("IF"))
        return IfCommand();
    if (Accept("CASE"))
        return CaseCommand();
    if (AtAny({"LOOP", "WHILE", "FOR"}))
        return LoopCommand(label);
    if (AtAny({"EXIT", "CONTINUE"}))
        return LoopJump();
    if (Accept("RETURN"))
        return Jump{.kind = Jump::Return, .value = At(";") ? nullptr : Expression()};
    if (Accept("RAISE"))
        return RaiseException{At(";") ? Name() : DottedName()};
    if (Accept("PIPE ROW"))
        return PipeRow{Parenthesized()};
    if (Accept("EXECUTE IMMEDIATE"))
        return Immediate();
    if (Accept("OPEN"))
        return UseCursor{UseCursor::Open, Named()};
    if (Accept("CLOSE"))
        return UseCursor{UseCursor::Close, Named()};
    if (Accept("FETCH")) {
        const ExprPtr cursor = Named();
        Expect("INTO", CompileError);
        return UseCursor{UseCursor::Fetch, cursor, List(&Parser::Named)};
    }

    if (At("END") || (!AtIdentifier() && Peek().kind != Token::Bind))
        Refuse(CompileError, "PLS-00103: a statement is expected");
    // Assignments and calls start alike, as in a(1) := 2 and p(1), so the name is read first and
    // the := decides.
    const ExprPtr name = Named();
    if (Accept(":="))
        return Assign{name, Expression()};
    return Invoke{name};
}

If Parser::IfCommand()
{
    If command;
    do
        command.branches.push_back({CaseCondition(nullptr), CommandList()});
    while (Accept("ELSIF"));
    if (Accept("ELSE"))
        command.branches.push_back({nullptr, CommandList()});
    Expect("END IF", CompileError);
    return command;
}

If Parser::CaseCommand()
{
    If command{.mustMatch = true};
    // CASE x WHEN 1 hands x to each branch; CASE WHEN x = 1 has no subject, and its conditions
    // stand by themselves.
    const ExprPtr subject = At("WHEN") ? nullptr : Sum();
    while (Accept("WHEN"))
        command.branches.push_back({CaseCondition(subject), CommandList()});
    if (Accept("ELSE"))
        command.branches.push_back({nullptr, CommandList()});
    Expect("END CASE", CompileError);
    return command;
}

Loop Parser::LoopCommand(const QString& label)
{
    Loop loop{label};
    if (Accept("WHILE"))
        loop.condition = Expression();
    else if (Accept("FOR"))
        ReadLoopRange(loop);
    Expect("LOOP", CompileError);
    loop.body = CommandList();
    Expect("END LOOP", CompileError);
    if (AtIdentifier())
        Take();
    return loop;
}

void Parser::ReadLoopRange(Loop& loop)
{
    loop.variable = Identifier(CompileError);
    Expect("IN", CompileError);
    loop.reverse = Accept("REVERSE");
    // A parenthesis alone proves nothing, as in FOR i IN (a + 1)..9; the word after it tells a
    // query from a bound.
    if (AtAny({"( SELECT", "( WITH", "( ( SELECT"})) {
        loop.query = QueryInParentheses();
        return;
    }
    const ExprPtr first = Sum();
    if (Accept("..")) {
        loop.first = first;
        loop.last = Sum();
    } else {
        // Without the dots, what was read as a lower bound is the cursor, as in FOR r IN c(5).
        loop.cursor = first;
    }
}

Jump Parser::LoopJump()
{
    Jump jump{Take().text == "EXIT" ? Jump::Exit : Jump::Continue};
    if (!At("WHEN") && AtIdentifier())
        jump.label = Identifier();
    if (Accept("WHEN"))
        jump.when = Expression();
    return jump;
}

ExecuteImmediate Parser::Immediate()
{
    ExecuteImmediate command{Sum()};
    if (Accept("INTO"))
        command.into = List(&Parser::Named);
    if (Accept("USING"))
        do {
            // The modes aren't kept; the values stay in the order written.
            AcceptAny({"IN OUT", "IN", "OUT"});
            command.bound.push_back(Sum());
        } while (Accept(","));
    return command;
}

} // namespace db

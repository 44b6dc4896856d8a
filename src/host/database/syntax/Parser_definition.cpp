/*
 * Reads whole statements, definitions and account commands, in two passes for what the database
 * stores. Statement and NextInScript go through TopCommand, which reads a heading, skips over code
 * and keeps the source text in the Define. ReadDefinition later reads that text again with the
 * same Creation, now including views and code, and fills a Definition. Both passes have to agree
 * on where a definition begins, which is why the kept source starts at its CREATE or ALTER TABLE.
 */
#include "host/database/syntax/Parser.h"

namespace db {
namespace {

// The first match wins, so PACKAGE BODY has to stand before PACKAGE; otherwise BODY would be read
// as the name.
constexpr std::pair<const char*, ObjectKind> ObjectWords[] = {
    {"TABLE", ObjectKind::Table},
    {"GLOBAL TEMPORARY TABLE", ObjectKind::Table},
    {"VIEW", ObjectKind::View},
    {"SEQUENCE", ObjectKind::Sequence},
    {"SYNONYM", ObjectKind::Synonym},
    {"PUBLIC SYNONYM", ObjectKind::Synonym},
    {"PACKAGE BODY", ObjectKind::Package},
    {"PACKAGE", ObjectKind::Package},
    {"FUNCTION", ObjectKind::Routine},
    {"PROCEDURE", ObjectKind::Routine},
    {"TYPE", ObjectKind::Type},
    {"TRIGGER", ObjectKind::Trigger},
};

struct Heading {
    ObjectKind kind;
    bool temporary, everyones;
};

Heading ReadHeading(Tokens& tokens)
{
    // Looked at before Accept takes the words.
    const bool temporary = tokens.At("GLOBAL"), everyones = tokens.At("PUBLIC");
    for (const auto& [words, kind] : ObjectWords)
        if (tokens.Accept(words))
            return {kind, temporary, everyones};
    tokens.Refuse(901, "invalid CREATE or DROP command");
}

bool IsCode(const Command& command)
{
    const auto* define = std::get_if<Define>(&command.what);
    // Relies on the order of ObjectKind: the kinds from Package on have to be those whose text
    // SkipCode passes over, semicolons included. A Drop has no code behind its name.
    return define && define->verb != Define::Drop && define->kind >= ObjectKind::Package;
}

} // namespace

Command Parser::Statement()
{
    const int line = Peek().line;
    Command command{TopCommand(), line};
    // AnonymousBlock leaves its last semicolon here. BEGIN NULL; END; passes, while DROP TABLE t;
    // is refused with 911.
    if (std::holds_alternative<Block>(command.what))
        Expect(";", 6550);
    if (At(";"))
        Refuse(911, "invalid character: only a block ends in a semicolon");
    if (!AtEnd())
        Refuse(933, "SQL command not properly ended");
    return command;
}

std::optional<Command> Parser::NextInScript()
{
    while (At(")") || At(";") || At("/")) {
        if (Take().key == ")") // a second end of a table, left by a merge
            SkipToEnd();
    }
    if (AtEnd())
        return std::nullopt;
    const int line = Peek().line;
    Command command{TopCommand(), line};
    // SkipCode has already run past the semicolons of stored code. Other commands need one, except
    // the last of the text.
    if (!IsCode(command) && !AtEnd())
        Expect(";", 933);
    return command;
}

void Parser::ReadDefinition(Definition& definition)
{
    if (Accept("ALTER TABLE"))
        Alteration(definition.table);
    else
        Creation(definition, true);
    Accept(";");
    if (!AtEnd())
        Refuse(6550, "PLS-00103: text after the end of the definition");
}

Parser::Node Parser::TopCommand()
{
    if (auto command = SqlCommand())
        return std::move(*command);
    if (auto command = AccountCommand())
        return std::move(*command);
    if (Accept("CALL"))
        return Invoke{Named()};
    if (Accept("DROP"))
        return Removal();
    if (Accept("TRUNCATE TABLE"))
        return Define{Define::Truncate, ObjectKind::Table, DottedName()};
    // These have no effect here: they give the same empty Control as the NULL command.
    if (AcceptAny({"COMMENT ON", "ALTER SESSION"})) {
        SkipToEnd();
        return Control{};
    }

    const size_t start = Position();
    // Serves this pass only. What outlives it are the names of the tables the definition leans on:
    // REFERENCES s.c (id) adds c to the targets.
    Definition definition;
    Define define = Accept("ALTER TABLE") ? Alteration(definition.table) : Creation(definition, false);
    define.source = SourceSince(start);
    if (define.kind == ObjectKind::Trigger)
        define.targets << definition.trigger.table.last();
    for (const Constraint& constraint : definition.table.constraints)
        if (constraint.kind == Constraint::Reference)
            define.targets << constraint.parent.last();
    return define;
}

Define Parser::Creation(Definition& definition, bool withCode)
{
    if (!Accept("CREATE"))
        Refuse(900, "invalid SQL statement");
    // An index is an addition to its table, kept among the constraints, so the Define names the
    // table and not the index.
    if (AtAny({"INDEX", "UNIQUE INDEX"}))
        return {Define::Extend, ObjectKind::Table, IndexOn(definition.table)};

    const Define::Verb verb = Accept("OR REPLACE") ? Define::Replace : Define::Create;
    Accept("FORCE");
    // Marks the word for the kind, behind OR REPLACE and FORCE, which ReadRoutine and ReadType
    // expect to take themselves.
    const size_t start = Position();
    const Heading heading = ReadHeading(*this);
    if (!AtIdentifier())
        Refuse(903, "invalid name");
    Define define{verb, heading.kind, DottedName()};
    // Removal builds the name the same way, so that CREATE and DROP of a public synonym meet.
    if (heading.everyones)
        define.name.prepend("PUBLIC");

    if (define.kind == ObjectKind::Table) {
        definition.table.temporary |= heading.temporary;
        ReadTable(definition);
    } else if (define.kind == ObjectKind::Sequence) {
        ReadSequence(definition);
    } else if (define.kind == ObjectKind::Synonym) {
        Expect("FOR");
        definition.synonymFor = DottedName();
    } else if (define.kind == ObjectKind::Trigger) {
        definition.trigger = TriggerHeading();
        withCode ? void(definition.trigger.block = AnonymousBlock()) : SkipCode();
    } else if (!withCode) {
        // A view ends at its semicolon; code has semicolons inside and needs the other way to find
        // its end.
        define.kind == ObjectKind::View ? SkipToEnd() : SkipCode();
    } else {
        if (define.kind == ObjectKind::Routine || define.kind == ObjectKind::Type)
            Return(start); // they read as they do inside a package
        ReadCode(define, definition);
    }
    return define;
}

void Parser::ReadCode(const Define& define, Definition& definition)
{
    Block& code = definition.code;
    switch (define.kind) {
    case ObjectKind::View:
        definition.view.columns = At("(") ? NamesInParentheses() : QStringList();
        Expect("AS");
        definition.view.query = QueryExpression();
        Accept("WITH READ ONLY");
        return;
    case ObjectKind::Routine:
        return ReadRoutine(code.declarations);
    case ObjectKind::Type:
        return ReadType(code.declarations);
    default:
        if (!Accept("AS"))
            Expect("IS", 6550);
        ReadDeclarations(code.declarations);
        // The commands of a package are optional, and appended to those already in `code`.
        if (Accept("BEGIN"))
            std::ranges::move(CommandList(), std::back_inserter(code.body));
        Expect("END", 6550);
        if (AtIdentifier())
            Take();
    }
}

bool Parser::AtSlashLine() const
{
    // A division goes on behind the slash: in a line / 2; the 2 doesn't start a line, so the slash
    // isn't an end mark.
    return At("/") && Peek().startsLine && (Peek(1).startsLine || Peek(1).kind == Token::End);
}

void Parser::SkipCode()
{
    // The definition's own CREATE is already taken, so the next one starts another command; this
    // splits scripts without slash lines. The slash itself is left to NextInScript.
    while (!AtEnd() && !At("CREATE") && !AtSlashLine())
        Take();
}

void Parser::SkipToEnd()
{
    while (!AtEnd() && !At(";"))
        Take();
}

Define Parser::Alteration(TableDefinition& table)
{
    const Name name = DottedName();
    if (!Accept("ADD"))
        Refuse(3001, "unimplemented feature: ALTER TABLE can only ADD");
    if (Accept("("))
        ReadTableElements(table);
    else
        AtConstraint() ? ReadConstraint(table, {}) : ReadColumn(table);
    return {Define::Extend, ObjectKind::Table, name};
}

Define Parser::Removal()
{
    const Heading heading = ReadHeading(*this);
    Define define{Define::Drop, heading.kind, DottedName()};
    if (heading.everyones)
        define.name.prepend("PUBLIC");
    Accept("CASCADE CONSTRAINTS");
    Accept("PURGE");
    return define;
}

void Parser::ReadTable(Definition& definition)
{
    const bool hasColumns = Accept("(");
    if (hasColumns)
        ReadTableElements(definition.table);
    // Adding with |= keeps a flag that was set before. Deleting the rows is the default, so those
    // words are only read.
    definition.table.keepsRows |= Accept("ON COMMIT PRESERVE ROWS");
    Accept("ON COMMIT DELETE ROWS");
    if (!hasColumns) {
        Expect("AS", 906);
        definition.view.query = QueryExpression();
    }
}

// As Oracle reads them: a comma between the elements, and each column once. A schema file that a merge left with a
// comma missing, a column twice or its heading repeated is refused where it goes wrong.
void Parser::ReadTableElements(TableDefinition& table)
{
    do
        AtConstraint() ? ReadConstraint(table, {}) : ReadColumn(table);
    while (Accept(","));
    if (!Accept(")"))
        Refuse(907, "missing right parenthesis");
}

void Parser::ReadColumn(TableDefinition& table)
{
    TableColumn column{{Identifier()}};
    // Counts every column already in the table, so an ALTER TABLE read into the same definition
    // can't repeat one.
    if (std::ranges::count(table.columns, column.name, &Column::name) > 0)
        Refuse(957, "duplicate column name");
    const auto type = BuiltInType();
    if (!type || type->base == Type::Boolean)
        Refuse(902, "invalid datatype");
    column.type = *type;

    // Clauses come in whatever order. A constraint word at the start of a line isn't this
    // column's: it ends the loop, and ReadTableElements wants a comma in front of it. REFERENCES
    // has no such test, as no table element starts with it.
    for (;;) {
        if (Accept("DEFAULT"))
            column.initial = Sum();
        else if (Accept("NOT NULL"))
            column.required = true;
        else if (At("REFERENCES") || (AtConstraint() && !Peek().startsLine))
            ReadConstraint(table, column.name);
        else if (!AcceptAny({"NULL", "ENABLE"}))
            break;
    }
    table.columns.push_back(column);
}

bool Parser::AtConstraint() const
{
    return AtAny({"CONSTRAINT", "PRIMARY KEY", "UNIQUE", "CHECK", "FOREIGN KEY"});
}

void Parser::ReadConstraint(TableDefinition& table, const QString& column)
{
    Constraint constraint{Constraint::Reference, Accept("CONSTRAINT") ? Identifier() : QString()};
    if (Accept("CHECK")) {
        constraint.kind = Constraint::Check;
        constraint.condition = Parenthesized();
    } else {
        if (!Accept("FOREIGN KEY") && !At("REFERENCES"))
            constraint.kind = Accept("UNIQUE") ? Constraint::Unique : (Expect("PRIMARY KEY"), Constraint::PrimaryKey);
        // A column passes its name: id NUMBER PRIMARY KEY gives {id}. An empty name means a table
        // constraint, which has to list its columns, as in PRIMARY KEY (a, b).
        constraint.columns = column.isEmpty() ? NamesInParentheses() : QStringList{column};
    }
    if (constraint.kind == Constraint::Reference) {
        Expect("REFERENCES");
        constraint.parent = DottedName();
        if (At("("))
            constraint.parentColumns = NamesInParentheses();
        constraint.onDelete = Accept("ON DELETE CASCADE")    ? Constraint::Cascade
                              : Accept("ON DELETE SET NULL") ? Constraint::SetNull
                                                             : Constraint::Restrict;
    }
    table.constraints.push_back(constraint);
}

Name Parser::IndexOn(TableDefinition& table)
{
    const auto kind = Accept("UNIQUE") ? Constraint::Unique : Constraint::Index;
    Expect("INDEX");
    const QString index = DottedName().last();
    Expect("ON", 969);
    Name name = DottedName();
    table.constraints.push_back({kind, index, NamesInParentheses()});
    return name;
}

void Parser::ReadSequence(Definition& definition)
{
    while (!AtEnd() && !At(";")) {
        qint64* setting = Accept("START WITH")     ? &definition.start
                          : Accept("INCREMENT BY") ? &definition.step
                                                   : nullptr;
        // START WITH 100 CACHE 20 sets start to 100, then takes CACHE and 20 one by one and leaves
        // the step as it was.
        if (setting)
            *setting = Signed()->value.AsInteger();
        else
            Take();
    }
}

Trigger Parser::TriggerHeading()
{
    Trigger trigger{.before = Accept("BEFORE")};
    if (!trigger.before)
        Expect("AFTER", 4071);
    do {
        // INSERT OR UPDATE OF a, b gives the actions Insert and Update and the columns a and b.
        trigger.actions.push_back(Accept("INSERT")   ? Action::Insert
                                  : Accept("DELETE") ? Action::Delete
                                                     : (Expect("UPDATE", 4072), Action::Update));
        if (Accept("OF"))
            trigger.columns = Identifiers();
    } while (Accept("OR"));
    Expect("ON", 969);
    trigger.table = DottedName();
    if (Accept("REFERENCING"))
        while (AcceptAny({"NEW AS NEW", "OLD AS OLD"})) {
        }
    trigger.eachRow = Accept("FOR EACH ROW");
    if (Accept("WHEN")) {
        // In this condition Oracle has NEW and OLD written without the colon they carry in the
        // body, so the flag has to be down again before the block is read.
        inTriggerCondition = true;
        trigger.when = Parenthesized();
        inTriggerCondition = false;
    }
    return trigger;
}

std::optional<Parser::Node> Parser::AccountCommand()
{
    if (AtAny({"CREATE USER", "ALTER USER"})) {
        const auto kind = Take().text == "CREATE" ? Authorize::CreateUser : Authorize::AlterUser;
        Take();
        Authorize command{kind, {Identifier(1935)}};
        Expect("IDENTIFIED BY", 922);
        command.password = Password();
        return command;
    }
    if (Accept("DROP USER"))
        return Authorize{Authorize::DropUser, {Identifier(1935)}};
    if (AtAny({"CREATE ROLE", "SET ROLE"})) {
        const auto kind = Take().text == "CREATE" ? Authorize::CreateRole : Authorize::SetRole;
        Take();
        return Authorize{kind, {}, {Identifier(1937)}, Accept("IDENTIFIED BY") ? Password() : QString()};
    }
    if (AtAny({"GRANT", "REVOKE"}))
        return GrantCommand();
    return std::nullopt;
}

Parser::Node Parser::GrantCommand()
{
    const bool grant = Take().text == "GRANT";
    if (!AtIdentifier() || At("EXECUTE")) { // privileges on objects are not kept
        SkipToEnd();
        return Control{};
    }
    // Roles come first in the source, so they are read before the braces below, where the names
    // after TO or FROM come first.
    const QStringList roles = Identifiers();
    Expect(grant ? "TO" : "FROM");
    return Authorize{grant ? Authorize::Grant : Authorize::Revoke, Identifiers(), roles};
}

// Letter case counts, and an error must not quote the password.
QString Parser::Password()
{
    const size_t start = Position();
    const Token& token = Take();
    // The password has to be a single token with nothing but the end or a semicolon behind it.
    if ((token.kind != Token::Word && token.kind != Token::Quoted && token.kind != Token::Number) ||
        !(AtEnd() || At(";")))
        Fail(988, "missing or invalid password(s)");
    // A plain word is cut from the source, where its letter case is as typed.
    return token.kind == Token::Quoted ? token.text : SourceSince(start);
}

QStringList Parser::Identifiers()
{
    const auto names = List(&Parser::ColumnName);
    return {names.begin(), names.end()};
}

} // namespace db

// Reads Oracle SQL and PL/SQL. Its bodies are in one file for each topic.
#pragma once

#include "host/database/syntax/Tokens.h"
#include "host/database/syntax/Tree.h"

namespace db {

// A recursive-descent reader whose methods share one position in the token stream, so the order of
// calls is the grammar. The base is private: callers get whole commands and can't move the
// position themselves.
class Parser : Tokens {
public:
    explicit Parser(const QString& source, int firstLine = 1) : Tokens(source, firstLine) {}

    /// The whole text as one statement, as a client sends it.
    Command Statement();
    /// The next statement of a script.
    std::optional<Command> NextInScript();
    /// Adds what the source of a Define says to `definition`. A Define itself holds only the heading of stored code.
    void ReadDefinition(Definition& definition);

    /// The bind variables met so far, with their colons, in order of appearance.
    const QStringList& Binds() const { return binds; }

private:
    using Node = decltype(Command::what);

    // Reads an item before it looks for a comma, so the result has at least one; a caller that
    // allows none has to test first, as Parameters does with its parenthesis.
    template <typename Read>
    auto List(Read read)
    {
        std::vector<decltype((this->*read)())> items;
        do
            items.push_back((this->*read)());
        while (Accept(","));
        return items;
    }

    // Parser_expression.cpp
    ExprPtr Make(Expr expr) const;
    ExprPtr Constant(Variant value) const;
    ExprPtr CallOf(const QString& function, Exprs arguments) const;
    ExprPtr Both(ExprPtr first, ExprPtr second) const;
    ExprPtr Negated(ExprPtr condition, bool negate = true) const;
    ExprPtr Compared(ExprPtr left, const QString& op, ExprPtr right) const;
    ExprPtr Expression();
    ExprPtr Conjunction();
    ExprPtr Negation();
    ExprPtr Predicate();
    ExprPtr Comparison(ExprPtr left);
    ExprPtr Membership(ExprPtr left);
    ExprPtr Sum();
    ExprPtr Product();
    ExprPtr Signed();
    ExprPtr Primary();
    ExprPtr Parenthesized();
    ExprPtr CaseExpression();
    // Has to take everything up to the first command of the branch, since IfCommand and
    // CaseCommand call CommandList straight after it. Both pass null when there is no subject to
    // compare with.
    ExprPtr CaseCondition(const ExprPtr& subject);
    ExprPtr SpecialForm();
    ExprPtr TrimForm();
    ExprPtr Named();
    void ReadArguments(Expr& call);
    void ReadGrouping(Grouping& grouping);
    Window WindowClause();
    SortKey SortItem();
    Name DottedName();
    QString ColumnName();
    QStringList NamesInParentheses();
    void CloseParenthesis() { Expect(")", 907); }

    // Parser_query.cpp
    bool AtQuery() const { return AtAny({"SELECT", "WITH"}); }
    // SqlCommand passes `into` to collect the targets of SELECT INTO; cursors and views leave it
    // null.
    QueryPtr QueryExpression(Exprs* into = nullptr);
    QueryPtr QueryInParentheses();
    QueryPtr Subquery();
    NamedQuery WithItem();
    Select SelectTerm(Exprs* into);
    void ReadQueryEnd(Query& query);
    SelectItem Item();
    std::vector<From> FromList();
    From TableReference();
    QString JoinKind();
    ExprPtr WhereClause();
    // SqlCommand has already taken the leading keyword when one of these four starts.
    Modify Insert();
    Modify Update();
    Modify Delete();
    Modify Merge();
    Change InsertedValues(const Name& table, Select& select);
    Change Assignments(const From& target, Select& select);
    SelectItem RowIdOf(const From& table) const;
    Modify WithReturning(Change change);

    // Parser_block.cpp
    std::optional<Node> SqlCommand();
    Control LockTable();
    Block AnonymousBlock();
    void ReadBlockBody(Block& block);
    void ReadDeclarations(Declarations& declarations);
    void ReadPragma(Declarations& declarations);
    void ReadRoutine(Declarations& declarations);
    void ReadType(Declarations& declarations);
    Declaration Variable();
    std::vector<Declaration> Parameters();
    TypeName TypeReference();
    // Takes no token when it returns nullopt, so TypeReference can read the same word as a name.
    std::optional<DataType> BuiltInType();
    int Integer();
    Handler ExceptionHandler();
    // Stops in front of the word that ends the list; the caller takes it.
    Commands CommandList();
    Node BlockCommand();
    If IfCommand();
    If CaseCommand();
    Loop LoopCommand(const QString& label);
    void ReadLoopRange(Loop& loop);
    Jump LoopJump();
    ExecuteImmediate Immediate();

    // Parser_definition.cpp
    Node TopCommand();
    // Serves two passes over a definition: without code to get the heading, and with code when
    // ReadDefinition reads the kept source.
    Define Creation(Definition& definition, bool withCode);
    void ReadCode(const Define& define, Definition& definition);
    void SkipCode();
    void SkipToEnd();
    bool AtSlashLine() const;
    Define Alteration(TableDefinition& table);
    Define Removal();
    void ReadTable(Definition& definition);
    void ReadTableElements(TableDefinition& table);
    void ReadColumn(TableDefinition& table);
    bool AtConstraint() const;
    void ReadConstraint(TableDefinition& table, const QString& column);
    Name IndexOn(TableDefinition& table);
    void ReadSequence(Definition& definition);
    Trigger TriggerHeading();
    // As with SqlCommand, nullopt means that no token was taken and TopCommand may try the next
    // reading.
    std::optional<Node> AccountCommand();
    Node GrantCommand();
    QString Password();
    QStringList Identifiers();

    QStringList binds;
    // True only while TriggerHeading reads the WHEN condition.
    bool inTriggerCondition = false;
};

} // namespace db

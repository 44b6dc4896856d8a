// What is decided holds in the database: every table that records an approval or a decision has a trigger that
// refuses to change what was decided, or is named below with the reason it has none.
#include "platform/core/Files.h"
#include "testing/Database.h"
#include "testing/Paths.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <map>
#include <set>

namespace {

using DecisionGuards = DatabaseTest;

// A column that holds a decision, its decider or its moment: a situation, user, date or value of approval, or a flag
// or date of what was approved, refused or decided. Settings that say whether an approval is needed do not match.
const QRegularExpression DecisionColumn{R"(^(SITUACAO|USUARIO|DATA|VALOR)_APROVA|(^|_)(APROVADO|APROVADA|REPROVADO|)"
                                        R"(REPROVADA|DECISAO)$)"};
// A table that is itself a record of approvals.
const QRegularExpression DecisionTable{R"((^|_)APROVACAO(_|$))"};

const std::map<QString, QString> Exceptions{
    {"TALVO_FIN.TITULO_PAGAR_APROVACAO",
     "the visas, approvals and rejections of the payables, written and undone by the approval process outside these "
     "programs; the payable's own guard holds what they decided"},
    {"TALVO_MAT.APROVACAO_DIVERGENCIA_WORKFLOW",
     "requests to approve an incoming invoice's warnings, decided in the workflow outside these programs; the "
     "invoice's closing reads only the latest decision"},
    {"TALVO_FIN.INSTRUCAO_TITULO",
     "a collection instruction is applied to its title when it is written, and is changed afterwards only by the "
     "bank's answer to it"},
    {"TALVO_MAT.ORDEM_COMPRA", "purchase orders are approved in the purchasing system; these programs only read them"},
    {"TALVO_MAT.ITEM_COMPRA", "the lines of the purchase orders, approved with them in the purchasing system"},
    {"TALVO_VEN.PEDIDO",
     "an approved order is reopened, moved and cancelled by the order screens under the user's rights, and its "
     "lines change with the load list and the invoicing"},
    {"TALVO_FIS.REINF_PROCESSO_SUSPENSAO", "the court's decision on a suspended tax is recorded as it was handed down"},
    {"TALVO_RH.FUNCIONARIO", "ALTERA_PEDIDO_APROVADO is a user's right, not a decision"},
};

/// The tables with a guard: a row trigger before their update that refuses with an application error.
std::set<QString> GuardedTables()
{
    static const QRegularExpression trigger{
        R"(CREATE\s+OR\s+REPLACE\s+TRIGGER\s+\S+\s+BEFORE\s+(.*?)\s+ON\s+(\S+)\s+FOR\s+EACH\s+ROW(.*?)\n/\s*\n)",
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption};
    std::set<QString> tables;
    for (QDirIterator files(SourcePath("host/database/resources/routines"), {"*.sql"}, QDir::Files); files.hasNext();) {
        const QString text = ReadTextFile(files.next(), Encoding::Utf8);
        for (auto match = trigger.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            if (found.captured(1).contains("UPDATE", Qt::CaseInsensitive) &&
                found.captured(3).contains("RAISE_APPLICATION_ERROR", Qt::CaseInsensitive))
                tables.insert(found.captured(2).toUpper());
        }
    }
    return tables;
}

/// Each table that records a decision, with the columns that tell so.
std::map<QString, QStringList> DecisionTables(DatabaseTest& test)
{
    std::map<QString, QStringList> tables;
    for (const QString& row : test.SqlRows("SELECT OWNER || '.' || TABLE_NAME || ' ' || COLUMN_NAME "
                                           "FROM SYS.ALL_TAB_COLUMNS WHERE OWNER <> 'SYS'")) {
        const QString table = row.section(' ', 0, 0), column = row.section(' ', 1, 1);
        if (DecisionColumn.match(column).hasMatch() || DecisionTable.match(table.section('.', 1)).hasMatch())
            tables[table] << column;
    }
    return tables;
}

} // namespace

TEST_F(DecisionGuards, EveryTableThatRecordsADecisionHasItsGuardOrItsReason)
{
    const std::set<QString> guarded = GuardedTables();
    const auto tables = DecisionTables(*this);
    for (const auto& [table, columns] : tables)
        EXPECT_TRUE(guarded.contains(table) || Exceptions.contains(table))
            << table << " records a decision (" << columns.join(", ").toStdString()
            << ") and has no trigger that holds it, nor a reason here";
    for (const auto& [table, reason] : Exceptions) {
        EXPECT_TRUE(tables.contains(table)) << table << " records no decision: take it out of the exceptions";
        EXPECT_FALSE(guarded.contains(table)) << table << " has its guard now: take it out of the exceptions";
    }
    // The decisions that are held here.
    for (const char* table : {"TALVO_FIN.TITULO_RECEBER", "TALVO_FIN.TITULO_PAGAR", "TALVO_FIN.LIMITE_SOLICITACAO"})
        EXPECT_TRUE(guarded.contains(table)) << table;
}

TEST_F(DecisionGuards, ANewTableThatRecordsADecisionWithoutItsGuardIsFound)
{
    Sql("CREATE TABLE TALVO_FIN.DESCONTO_SOLICITADO (ID NUMBER(10) PRIMARY KEY, VALOR NUMBER(15,2), "
        "SITUACAO_APROVACAO VARCHAR2(1), USUARIO_APROVACAO VARCHAR2(30))");
    Sql("CREATE TABLE TALVO_FIN.NOTA_APROVACAO (ID NUMBER(10) PRIMARY KEY)");
    const auto tables = DecisionTables(*this);
    EXPECT_TRUE(tables.contains("TALVO_FIN.DESCONTO_SOLICITADO"));
    EXPECT_TRUE(tables.contains("TALVO_FIN.NOTA_APROVACAO"));
    EXPECT_FALSE(GuardedTables().contains("TALVO_FIN.DESCONTO_SOLICITADO"));
    // A setting that an approval is needed is no decision.
    EXPECT_FALSE(tables.contains("TALVO_VEN.CATEGORIA_PEDIDO"));
    EXPECT_FALSE(tables.contains("TALVO.CONFIG_TALVO"));
}

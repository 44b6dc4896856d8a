/*
 * Checks that the embedded database answers queries as Oracle does, in values, column descriptions
 * and error codes. Most tests hand ExpectRows pairs of a query, or of an expression to put into a
 * template, and the expected result, while single queries go through Rows. Results are compared as
 * one text: columns parted by "|", rows by ";", a null as "~" and a failure as its ORA code. The
 * expectations rest on the few clients, orders and cities of the Embedded fixture, on a session
 * with decimal comma and Brazilian dates, and on a clock that stands at 15/03/2024 14:05:09, so
 * changing any of these changes many results at once.
 */
#include "host/database/tests/Fixture.h"

#include <QScopeGuard>

#include <rapidcheck/gtest.h>

namespace {

// The template for cases that need no table: the case's expression takes the place of %1, and DUAL
// gives exactly one row.
const QString FromDual = "SELECT %1 FROM DUAL";

TEST_F(Embedded, CalculatesAsOracleDoes)
{
    // The sums have to be done in decimal: in binary floating point 0.1 + 0.2 is not 0.3, and 4.35
    // * 100 would truncate to 434. MOD takes the sign of the dividend, and ROUND goes away from
    // zero, so -2.5 gives -3. An empty text is null, which is why LENGTH('') is null and not 0.
    // DECODE holds two nulls equal and leaves untaken branches alone, so its 1 / 0 does not fail.
    // LEAST(10, '9') compares by the type of its first argument and gives 9, where text would give
    // 10.
    ExpectRows(
        {{"5 / 2, 1 / 3 * 3, -2 * -3 + 1, MOD(-7, 3), MOD(5.5, 2)", "2,5|1|7|-1|1,5"},
         {"CASE WHEN 0.1 + 0.2 = 0.3 AND 100.1 - 100 = 0.1 AND 1.1 * 1.1 = 1.21 THEN 'exact' END", "exact"},
         {"ROUND(1.005, 2), ROUND(-2.5), ROUND(1250, -2), TRUNC(4.35 * 100), TRUNC(1.15, 2)", "1,01|-3|1300|435|1,15"},
         {"1 / 0", "ORA-01476"},
         {"'1,5' + 1, 0.5 || ''", "2,5|,5"},
         {"'x' + 1", "ORA-01722"},
         {"'', 'a' || NULL || 1, LENGTH(''), NVL(TRIM('  '), 'none')", "~|a1|~|none"},
         {"DECODE(NULL, NULL, 'a', 'b'), DECODE(2, '1', 'a', '2', 'b'), DECODE(0, 0, 0, 1 / 0), DECODE(1, 2, 3)",
          "a|b|0|~"},
         {"NVL2(NULL, 1, 2), COALESCE(NULL, NULL, 3), GREATEST(1, NULL), LEAST(10, '9'), NULLIF(1, 1)", "2|3|~|9|~"},
         {"NVL(SYSDATE, 0)", "ORA-00932"},
         {"CASE 1 WHEN 1 THEN 1 ELSE 'a' END", "ORA-00932"},
         {"CAST(1.256 AS NUMBER(5, 2)), CAST(7 AS VARCHAR2(3)) || 'x'", "1,26|7x"}},
        FromDual);
}

TEST_F(Embedded, HasTheTextFunctions)
{
    // Positions count characters, not bytes, so SUBSTR('ação', 2, 2) is "çã". Position 0 is read
    // as 1, a negative one counts from the end, and one past the end gives null. INSTR from -1
    // searches backwards but still reports the place from the start, here 4. LPAD cuts a text
    // longer than its width, and TRANSLATE drops a character without a counterpart, the dot in
    // 'a.b'.
    ExpectRows({{"SUBSTR('ação', 2, 2), SUBSTR('abc', 0, 1), SUBSTR('abc', -2), SUBSTR('abc', 5)", "çã|a|bc|~"},
                {"INSTR('a.b.c', '.', 1, 2), INSTR('a.b.c', '.', -1), INSTR('a', 'x')", "4|4|0"},
                {"LPAD(7, 3, '0'), LPAD('abcd', 2), RPAD('a', 4, 'xy'), LPAD(NULL, 2)", "007|ab|axyx|~"},
                {"TRIM(LEADING '0' FROM '0100'), RTRIM('abxy', 'yx'), REPLACE('a-b', '-'), TRANSLATE('a.b', 'a.', 'A')",
                 "100|ab|ab|Ab"},
                {"UPPER('ação'), INITCAP('SÃO PAULO'), 'd''água', REGEXP_REPLACE('a1b2', '[^[:digit:]]')",
                 "AÇÃO|São Paulo|d'água|12"}},
               FromDual);
    // Conditions have no value that can be selected, so each is put in a WHERE and the row
    // counted: 1 is true, 0 is false or unknown. The fourth case is unknown on both sides, since
    // '' is null and the list holds one. In the second, LIKE has to go on past the first "bc" of
    // 'abcbc' to find the one at the end.
    ExpectRows({{"'Abc' LIKE 'a%'", "0"},
                {"'abcbc' LIKE '_%bc'", "1"},
                {"'a%' LIKE 'a!%' ESCAPE '!' AND 'ab' NOT LIKE 'a!%' ESCAPE '!'", "1"},
                {"'' = '' OR 1 NOT IN (2, NULL)", "0"},
                {"(1, 'a') IN ((2, 'b'), (1, 'a')) AND 2 BETWEEN 1 AND 3", "1"}},
               "SELECT COUNT(*) FROM DUAL WHERE %1");
}

TEST_F(Embedded, ReadsStoredXmlByXPath)
{
    // A carrier's CT-e as the distribution service stores it, in a default namespace.
    Script(R"(
        CREATE TABLE VEN.XML_DOC (ID NUMBER(10), ARQUIVO CLOB);
        INSERT INTO XML_DOC VALUES (1, '<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe><infCte>'
            || '<emit><CNPJ>11222333000181</CNPJ><xNome>Transportes D''Oeste</xNome></emit><vPrest>'
            || '<vTPrest>1250.00</vTPrest><Comp><xNome>Frete</xNome></Comp><Comp><xNome>Pedágio</xNome></Comp>'
            || '</vPrest></infCte></CTe></cteProc>');
        INSERT INTO XML_DOC VALUES (2, '<a><b></a>');
        INSERT INTO XML_DOC VALUES (3, NULL);)");
    // Only row 1 is well formed. Rows 2 and 3, a broken document and a null one, have their own
    // checks at the end.
    const QString cte = "SELECT %1 FROM XML_DOC WHERE ID = 1";
    // Names match by namespace, not by prefix: the path finds the same CNPJ whether the namespace
    // is declared as the default or as c, and nothing when it is not declared. The document has
    // two Comp elements, so //Comp/xNome finds two nodes and fails, while the condition on 'Frete'
    // leaves one.
    ExpectRows(
        {{"EXTRACTVALUE(XMLTYPE(ARQUIVO), '//cteProc/CTe/infCte/emit/CNPJ/text()', "
          "'xmlns=\"http://www.portalfiscal.inf.br/cte\"')",
          "11222333000181"},
         {"EXTRACTVALUE(XMLTYPE(ARQUIVO), '/cteProc/CTe/infCte/emit/xNome', 'xmlns=\"http://www.portalfiscal.inf.br/cte\"')",
          "Transportes D'Oeste"},
         {"EXTRACTVALUE(XMLTYPE(ARQUIVO), '//vPrest/vTPrest', 'xmlns=\"http://www.portalfiscal.inf.br/cte\"')",
          "1250.00"},
         {"EXTRACTVALUE(XMLTYPE(ARQUIVO), '/cteProc/@versao', 'xmlns=\"http://www.portalfiscal.inf.br/cte\"')", "4.00"},
         {"EXTRACTVALUE(XMLTYPE(ARQUIVO), '//Comp[xNome = ''Frete'' and 1 = 1]/xNome', "
          "'xmlns=\"http://www.portalfiscal.inf.br/cte\"')",
          "Frete"},
         {"EXTRACTVALUE(XMLTYPE(ARQUIVO), '//c:emit/c:CNPJ', 'xmlns:c=\"http://www.portalfiscal.inf.br/cte\"')",
          "11222333000181"},
         // Missing, the value is Null; several nodes are an error. Without the namespace the names are of none.
         {"EXTRACTVALUE(XMLTYPE(ARQUIVO), '//dest/CNPJ/text()', 'xmlns=\"http://www.portalfiscal.inf.br/cte\"')", "~"},
         {"EXTRACTVALUE(XMLTYPE(ARQUIVO), '//Comp/xNome', 'xmlns=\"http://www.portalfiscal.inf.br/cte\"')",
          "ORA-19025"},
         {"EXTRACTVALUE(XMLTYPE(ARQUIVO), '//emit/CNPJ')", "~"}},
        cte);
    // A broken document fails when XMLTYPE reads it, before any path is asked of it.
    EXPECT_EQ(Rows("SELECT XMLTYPE(ARQUIVO) FROM XML_DOC WHERE ID = 2"), "ORA-31011");
    // A null document is no error: the null passes through XMLTYPE and EXTRACTVALUE.
    EXPECT_EQ(Rows("SELECT EXTRACTVALUE(XMLTYPE(ARQUIVO), '/a') FROM XML_DOC WHERE ID = 3"), "~");
}

TEST_F(Embedded, FormatsAndReadsByMasks)
{
    // A number's mask keeps a place for the sign, so 7 by '09' gives " 07", and 123 does not fit
    // '99' and becomes "###". G and D write the session's separators, while a comma and a dot in
    // the mask stand for themselves: 1234.5 gives "1.234,50" by the first and " 1,234.50" by the
    // second. MONTH is padded to nine characters unless FM is given. In dates, 15 March plus 17
    // days is 1 April, and a month added to 29 February gives 31 March, because the last day of a
    // month stays the last.
    ExpectRows(
        {{"TO_CHAR(7, '09'), TO_CHAR(123, '99'), TO_CHAR(0, '999'), TO_CHAR(-5, '999')", " 07|###|   0|  -5"},
         {"TO_CHAR(1234.5, 'FM999G999G990D00'), TO_CHAR(1234.5, '9,999.99')", "1.234,50| 1,234.50"},
         {"TO_CHAR(0.5, '9.99'), TO_CHAR(0.456, '990.00'), TO_CHAR(5, 'FM9.99'), TO_CHAR(-1, '9MI')",
          "  .50|   0.46|5.|1-"},
         {"TO_CHAR(0.5, 'FM999G999G999D90'), TO_CHAR(-1234.567, 'FM999G999G990D90'), TO_CHAR(0.05, 'FM9990D00')",
          ",50|-1.234,57|0,05"},
         // The local currency's slot is ten characters wide whatever its symbol; FM drops the padding.
         {"TO_CHAR(12.5, 'L999G999D00'), TO_CHAR(-0.5, 'L999D00'), TO_CHAR(1234.567, 'FML999G999D00')",
          "              R$12,50|           -R$,50|R$1.234,57"},
         {"TO_NUMBER('1.234,5', '9G999D99'), TO_NUMBER('1.5', '9D9', 'NLS_NUMERIC_CHARACTERS=''.,''')", "1234,5|1,5"},
         // An amount typed by a user, read without a mask: no leading zero, a sign, three decimals.
         {"TO_NUMBER(',5'), TO_NUMBER(' -0,125 '), TO_NUMBER(REPLACE('12.345', '.', ','))", "0,5|-0,125|12,345"},
         {"TO_NUMBER('1.234,5')", "ORA-01722"},
         // A weight in a layout's own separators, and the codes of the natures of operation.
         {"TO_CHAR(0.5, '999999990D00', 'NLS_NUMERIC_CHARACTERS='',.'''), "
          "TO_CHAR(-2.125, '999999990D00', 'NLS_NUMERIC_CHARACTERS='',.'''), TO_CHAR(5102, '9999'), "
          "TO_CHAR(5102.1, '9999.9'), TO_CHAR(0.456, '9999.9')",
          "         0,50|        -2,13| 5102| 5102.1|     .5"},
         // A nature of operation is written with its tenth only where it has one: 5101,05 is a whole code.
         {"TRUNC(5101.05 - TRUNC(5101.05), 1), TRUNC(5102.1 - TRUNC(5102.1), 1), TRUNC(-5102.19 - TRUNC(-5102.19), 1)",
          "0|0,1|-0,1"},
         // A number joined to a text is written as plain TO_CHAR writes it.
         {"0.5 || ' UNID.', -2.125 || '', 1234.567 || ''", ",5 UNID.|-2,125|1234,567"},
         {"TO_CHAR(1, 'abc')", "ORA-01481"},
         {"TO_CHAR(SYSDATE), TO_CHAR(SYSDATE, 'yyyymmdd hh24:mi:ss D')", "15/03/2024|20240315 14:05:09 6"},
         {"REPLACE(TO_CHAR(SYSDATE, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') || SESSIONTIMEZONE",
          "2024-03-15T14:05:09-03:00"},
         {"TO_CHAR(SYSDATE, 'FMDD \"de\" Month'), TO_CHAR(SYSDATE, 'MONTH/mon/DY')", "15 de Março|MARÇO    /mar/SEX"},
         {"TO_CHAR(TO_DATE('1-2-1500'), 'YYYY MM'), TO_DATE('05012024', 'DDMMYYYY'), TO_DATE('1/fev/99', 'DD/MON/RR')",
          "1500 02|05/01/2024|01/02/1999"},
         {"TO_DATE('30/02/2024')", "ORA-01839"},
         {"TO_DATE('01/13/2024')", "ORA-01843"},
         {"TO_DATE('01/01/2024 10:00')", "ORA-01830"},
         {"TRUNC(SYSDATE) + 17, TRUNC(SYSDATE, 'MM') - 1, TRUNC(SYSDATE) - DATE '2024-03-01'",
          "01/04/2024|29/02/2024|14"},
         {"ADD_MONTHS(DATE '2024-02-29', 1), TO_CHAR(SYSDATE + 1 / 24, 'HH24:MI:SS'), EXTRACT(YEAR FROM SYSDATE)",
          "31/03/2024|15:05:09|2024"}},
        FromDual);
    // The mask comes partly from a bind, so it is known only when the query runs and cannot be
    // worked out while preparing it. The binds are given in lower case and still meet :V and :M.
    EXPECT_EQ(Rows("SELECT TO_CHAR(:V, 'FM' || :M) FROM DUAL", {{"v", 1.5}, {"m", "000.00"}}), "001.50");
}

TEST_F(Embedded, JoinsWithThePlusSign)
{
    // A condition marked (+) is part of the join, an unmarked one filters afterwards: P.ID IS NULL
    // without the mark therefore finds Beto, the client with no order. In the second case order 3
    // meets Caio, whom C.NOME(+) <> 'Caio' refuses, so the order stays with nulls. The constant UM
    // of the inline view has to turn null as well where no row matches. In the bracketed join only
    // order 1 finds a city, 1 * 10 being Bauru's 10, so three clients give three rows.
    ExpectRows({
        {"SELECT P.ID, C.NOME, D.NOME FROM CIDADE D, PEDIDO P, CLIENTE C "
         "WHERE D.ID(+) = C.CIDADE AND C.ID = P.CLIENTE(+) ORDER BY 2, 1",
         "1|Ana|Bauru;2|Ana|Bauru;~|Beto|~;3|Caio|~"},
        {"SELECT P.ID, D.NOME FROM CIDADE D, CLIENTE C, PEDIDO P "
         "WHERE C.CIDADE = D.ID (+) AND C.ID(+) = NVL(P.ID, 0) + 1 - 1 AND C.NOME(+) <> 'Caio' ORDER BY 1",
         "1|Bauru;2|~;3|~"},
        {"SELECT C.NOME FROM CLIENTE C, PEDIDO P WHERE C.ID = P.CLIENTE(+) AND P.ID IS NULL", "Beto"},
        {"SELECT C.ID, V.UM FROM CLIENTE C, (SELECT ID, 1 UM FROM PEDIDO WHERE ID = 2) V WHERE C.ID = V.ID(+) ORDER BY 1",
         "1|~;2|1;3|~"},
        {"SELECT COUNT(*) FROM CLIENTE C LEFT JOIN (PEDIDO P JOIN CIDADE D ON D.ID = P.ID * 10) ON P.CLIENTE = C.ID",
         "3"},
        {"SELECT COUNT(*) FROM CLIENTE C FULL OUTER JOIN CIDADE D ON D.ID = C.ID", "4"},
        {"SELECT 1 FROM CLIENTE C, PEDIDO P WHERE C.ID = P.CLIENTE(+) AND C.ID(+) = P.ID", "ORA-01416"},
        {"SELECT 1 FROM CLIENTE C, PEDIDO P WHERE C.ID = P.CLIENTE(+) OR 1 = 1", "ORA-01719"},
    });
}

// A table whose (+) conditions compare only with constants or binds keeps the others' rows, with nulls where none
// of its rows passes them.
TEST_F(Embedded, OuterJoinsATableToConstants)
{
    // The third case finds city 10 but not its DDD '011', so both conditions together leave a null
    // and not a missing row. With client 9 the nulls run on through the chain: no client, hence no
    // city, yet the row of DUAL stays. A table alone has no other whose rows could be kept, so its
    // (+) works as a plain filter and gives no row. Mixing (+) with a written JOIN is refused.
    ExpectRows({
        {"SELECT C.NOME, D.NOME FROM CLIENTE C, CIDADE D WHERE D.ID(+) = 99 ORDER BY 1", "Ana|~;Beto|~;Caio|~"},
        {"SELECT C.NOME, D.NOME FROM CLIENTE C, CIDADE D WHERE D.ID(+) = 10 AND C.ID < 3 ORDER BY 1",
         "Ana|Bauru;Beto|Bauru"},
        {"SELECT D.NOME FROM CLIENTE C, CIDADE D WHERE D.ID(+) = 10 AND D.DDD(+) = '011' AND C.ID = 1", "~"},
        {"SELECT C.NOME, D.NOME, P.ID FROM CLIENTE C, CIDADE D, PEDIDO P "
         "WHERE D.ID(+) = 99 AND P.ID(+) = 3 AND C.ID < 3 ORDER BY 1",
         "Ana|~|3;Beto|~|3"},
        {"SELECT C.NOME, D.NOME FROM DUAL X, CLIENTE C, CIDADE D WHERE C.ID(+) = 1 AND C.CIDADE = D.ID(+)",
         "Ana|Bauru"},
        {"SELECT C.NOME, D.NOME FROM DUAL X, CLIENTE C, CIDADE D WHERE C.ID(+) = 2 AND C.CIDADE = D.ID(+)", "Beto|~"},
        {"SELECT C.NOME, D.NOME FROM DUAL X, CLIENTE C, CIDADE D WHERE C.ID(+) = 9 AND C.CIDADE = D.ID(+)", "~|~"},
        {"SELECT C.NOME FROM CLIENTE C WHERE C.ID(+) = 9", ""},
        {"SELECT COUNT(*) FROM CLIENTE C JOIN PEDIDO P ON P.CLIENTE = C.ID, CIDADE D WHERE D.ID(+) = 10", "ORA-25156"},
    });
    // The same rule for a bind: its value is not known while the query is prepared, so the join
    // has to be recognised from its form.
    EXPECT_EQ(
        Rows("SELECT C.NOME, D.NOME FROM CLIENTE C, CIDADE D WHERE D.ID(+) = :CIDADE AND C.ID = 1", {{"cidade", 99}}),
        "Ana|~");
}

TEST_F(Embedded, OrdersNumbersAndGroups)
{
    // Nulls sort last going up and first going down. ROWNUM is given before the sorting, so ROWNUM
    // <= 2 takes Ana and Beto and only then puts Beto first; to take the top rows, the sort goes
    // into an inner query. ROWNUM > 1 finds nothing, as the first row is refused and the next is
    // again number 1. A 7 in GROUP BY is a constant, not a column's position. Set operators run
    // from left to right: 1, 2, 3 and 9, less clients 1 and 3, leave 9 and 2.
    ExpectRows({
        {"SELECT CIDADE FROM CLIENTE ORDER BY CIDADE", "10;20;~"},
        {"SELECT CIDADE X FROM CLIENTE ORDER BY X DESC", "~;20;10"},
        {"SELECT NOME FROM CLIENTE WHERE ROWNUM <= 2 ORDER BY NOME DESC", "Beto;Ana"},
        {"SELECT ROWNUM, T.* FROM (SELECT NOME FROM CLIENTE ORDER BY NOME DESC) T WHERE ROWNUM < 3", "1|Caio;2|Beto"},
        {"SELECT NOME FROM CLIENTE WHERE ROWNUM > 1", ""},
        {"SELECT COUNT(*) FROM CLIENTE WHERE ID > 1 AND ROWNUM = 1", "1"},
        {"SELECT CLIENTE, SUM(VALOR), AVG(VALOR), COUNT(VALOR) FROM PEDIDO GROUP BY CLIENTE ORDER BY 1",
         "1|30,3|15,15|2;3|~|~|0"},
        {"SELECT 'many' FROM PEDIDO HAVING COUNT(*) > 1", "many"},
        {"SELECT NVL(CLIENTE, 0) + 1, 'a' FROM PEDIDO GROUP BY NVL(CLIENTE, 0), 7 HAVING COUNT(*) > 1", "2|a"},
        {"SELECT ID, SUM(VALOR) OVER (ORDER BY ID), COUNT(*) OVER (), ROW_NUMBER() OVER (PARTITION BY CLIENTE ORDER BY ID DESC), "
         "COUNT(DISTINCT CLIENTE) OVER () FROM PEDIDO ORDER BY ID",
         "1|10,1|3|2|2;2|30,3|3|1|2;3|30,3|3|1|2"},
        {"SELECT LISTAGG(NOME, ', ') WITHIN GROUP (ORDER BY CIDADE DESC), MAX(NOME) KEEP (DENSE_RANK FIRST ORDER BY ID) FROM CLIENTE",
         "Beto, Caio, Ana|Ana"},
        {"SELECT ID FROM CLIENTE UNION SELECT 9 FROM DUAL MINUS (SELECT CLIENTE FROM PEDIDO) ORDER BY ID DESC", "9;2"},
        {"WITH T AS (SELECT ID FROM CLIENTE) SELECT COUNT(*) FROM T A, T B WHERE A.ID >= ALL (SELECT ID FROM T)", "3"},
    });
}

// An aggregate of aggregates runs over the groups: the leading group of each key, with ties broken by the outer
// MIN or MAX, and one row even when no group is left.
TEST_F(Embedded, AggregatesTheGroups)
{
    // Made for ties. In K 1, A adds up to 4 + 6 = 10 and equals B's 10, with C just under at 9.99.
    // In K 4, E and F share the largest single value, 0.5, but F's sum of 0.75 leads. K 3 has no
    // rows.
    const QString itens = "(SELECT 1 K, 'B' N, 10 V FROM DUAL UNION ALL SELECT 1, 'A', 4 FROM DUAL UNION ALL "
                          "SELECT 1, 'A', 6 FROM DUAL UNION ALL SELECT 1, 'C', 9.99 FROM DUAL UNION ALL "
                          "SELECT 2, 'D', -1 FROM DUAL UNION ALL SELECT 4, 'E', 0.5 FROM DUAL UNION ALL "
                          "SELECT 4, 'F', 0.25 FROM DUAL UNION ALL SELECT 4, 'F', 0.5 FROM DUAL)";
    // In the first case A and B both lead by their sum, so MIN gives A and MAX gives B. The
    // difference of the sums, 10 - 9.99, has to come out as exactly 0,01. HAVING leaves A and F,
    // the groups of two rows, whose larger sum is 10. The last four are refused: a bare column
    // beside a nested aggregate, nesting without GROUP BY, a third level, and a column in the
    // outer aggregate that is not grouped.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT MIN(N) KEEP (DENSE_RANK LAST ORDER BY SUM(V)), MAX(N) KEEP (DENSE_RANK LAST ORDER BY SUM(V)), "
         "MAX(SUM(V)), COUNT(COUNT(*)), MIN(N || ' ' || K) KEEP (DENSE_RANK FIRST ORDER BY SUM(V) DESC) "
         "FROM %1 WHERE K = 1 GROUP BY K, N",
         "A|B|10|3|A 1"},
        {"SELECT MAX(N) KEEP (DENSE_RANK LAST ORDER BY SUM(V)) FROM %1 WHERE K = 2 GROUP BY N", "D"},
        {"SELECT MAX(N) KEEP (DENSE_RANK LAST ORDER BY SUM(V)) FROM %1 WHERE K = 4 GROUP BY N", "F"},
        {"SELECT MAX(SUM(V)), 'x' FROM %1 WHERE K = 3 GROUP BY N", "~|x"},
        {"SELECT MAX(SUM(V)) FROM %1 GROUP BY N HAVING COUNT(*) > 1 ORDER BY 1", "10"},
        {"SELECT MAX(SUM(V)) - MIN(SUM(V)), COUNT(DISTINCT SUM(V)), SUM(COUNT(*)) FROM %1 WHERE K = 1 GROUP BY N",
         "0,01|2|4"},
        {"SELECT P.K, (SELECT MIN(SUBSTR(I.N || ' ' || I.K, 1, 2)) KEEP (DENSE_RANK LAST ORDER BY SUM(NVL(I.V, 0))) "
         "FROM %1 I WHERE I.K = P.K GROUP BY I.K, I.N) FROM (SELECT 1 K FROM DUAL UNION ALL SELECT 2 FROM DUAL "
         "UNION ALL SELECT 3 FROM DUAL UNION ALL SELECT 4 FROM DUAL) P ORDER BY P.K",
         "1|A ;2|D ;3|~;4|F "},
        {"SELECT K, MAX(SUM(V)) FROM %1 GROUP BY K", "ORA-00937"},
        {"SELECT MAX(SUM(V)) FROM %1", "ORA-00978"},
        {"SELECT MAX(SUM(COUNT(*))) FROM %1 GROUP BY K", "ORA-00934"},
        {"SELECT MAX(SUM(V) + K) FROM %1 GROUP BY N", "ORA-00979"},
    };
    // arg() fills every %1 of the text, so a query may use the rows more than once.
    for (const auto& [sql, expected] : cases)
        EXPECT_EQ(Rows(QString(sql).arg(itens)), expected) << sql;
}

TEST_F(Embedded, OrdersTextByItsLettersAsABrazilianSessionDoes)
{
    // The names tell an order by letters from one by character codes, which would put Ávila after
    // Azul and Açougue after Avenida.
    const QString nomes = "(SELECT 'Araucária' N FROM DUAL UNION ALL SELECT 'Açougue' FROM DUAL UNION ALL "
                          "SELECT 'Antônio' FROM DUAL UNION ALL SELECT 'Ávila' FROM DUAL UNION ALL "
                          "SELECT 'Azul' FROM DUAL UNION ALL SELECT 'Avenida' FROM DUAL)";
    // Accents give way to the letters: Avenida comes before Ávila because e comes before i in the
    // third place. The same order has to hold for a position, an alias, a UNION, MIN and MAX, and
    // a window, as each may sort by a way of its own. LIKE does not share it: 'A_e%' finds Avenida
    // alone.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT N FROM %1 ORDER BY N", "Açougue;Antônio;Araucária;Avenida;Ávila;Azul"},
        {"SELECT N FROM %1 ORDER BY 1 DESC", "Azul;Ávila;Avenida;Araucária;Antônio;Açougue"},
        {"SELECT N X FROM %1 ORDER BY X", "Açougue;Antônio;Araucária;Avenida;Ávila;Azul"},
        {"SELECT 'Abacaxi' FROM DUAL UNION SELECT N FROM %1 ORDER BY 1",
         "Abacaxi;Açougue;Antônio;Araucária;Avenida;Ávila;Azul"},
        {"SELECT MIN(N), MAX(N) FROM %1", "Açougue|Azul"},
        {"SELECT N, ROW_NUMBER() OVER (ORDER BY N) FROM %1 WHERE N LIKE 'A_e%' OR N LIKE 'Ant%' ORDER BY 2",
         "Antônio|1;Avenida|2"},
    };
    // The failing query is printed with its %1 still in it, which keeps the message short.
    for (const auto& [sql, expected] : cases)
        EXPECT_EQ(Rows(QString(sql).arg(nomes)), expected) << sql;

    // Numbers and dates keep their own order.
    ExpectRows({
        {"SELECT V FROM (SELECT 10 V FROM DUAL UNION ALL SELECT 9 FROM DUAL UNION ALL SELECT -1 FROM DUAL) ORDER BY V",
         "-1;9;10"},
        {"SELECT MAX(D) FROM (SELECT DATE '2024-03-09' D FROM DUAL UNION ALL SELECT DATE '2024-03-10' FROM DUAL)",
         "10/03/2024"},
    });
}

TEST_F(Embedded, CorrelatesSubqueries)
{
    // Each inner query sees the row of the outer one, also from within a nested FROM, as in the
    // count of distinct orders: Ana has two, Beto none and Caio one, and the filter leaves 1 and
    // 2. A scalar subquery without rows gives null, but one with several is an error, since taking
    // the first would hide a mistake. In the IN case Ana's latest order is 2 and not her own
    // number 1, while Caio's is 3 and matches.
    ExpectRows({
        {"SELECT (SELECT SUM(VALOR) FROM PEDIDO P WHERE P.CLIENTE = C.ID), (SELECT NOME FROM CIDADE WHERE ID = C.CIDADE), "
         "(SELECT P.ID FROM PEDIDO P WHERE P.CLIENTE = C.ID AND ROWNUM = 1) FROM CLIENTE C ORDER BY C.ID",
         "30,3|Bauru|1;~|~|~;~|~|3"},
        {"SELECT NOME FROM CLIENTE C WHERE NOT EXISTS (SELECT * FROM PEDIDO WHERE CLIENTE = C.ID)", "Beto"},
        {"SELECT NOME FROM CLIENTE C WHERE ID IN (SELECT MAX(P.ID) FROM PEDIDO P WHERE P.CLIENTE = C.ID)", "Caio"},
        {"SELECT CLIENTE, (SELECT NOME FROM CLIENTE C WHERE C.ID = P.CLIENTE) FROM PEDIDO P GROUP BY CLIENTE ORDER BY 2",
         "1|Ana;3|Caio"},
        {"SELECT X FROM (SELECT (SELECT COUNT(*) FROM (SELECT DISTINCT ID FROM PEDIDO WHERE CLIENTE = C.ID)) X FROM CLIENTE C) "
         "WHERE X > 0 ORDER BY X + 0",
         "1;2"},
        {"SELECT (SELECT ID FROM PEDIDO) FROM DUAL", "ORA-01427"},
    });
}

TEST_F(Embedded, TakesLongAndDeepQueries)
{
    // Chains of 300 operators nest as deep when they are read as a tree, so this fails if the
    // parser or the engine runs into a limit of depth. The sum is 0 + 300, the text one "a" and
    // 300 "b".
    EXPECT_EQ(Rows(FromDual.arg("0" + QString(" + 1").repeated(300) + ", LENGTH('a'" +
                                QString(" || 'b'").repeated(300) + ")")),
              "300|301");
    // Each round wraps the query in a scalar subquery over an inline view and adds 1, so the 1 at
    // the core comes out as 1 + 12 = 13.
    QString query = "SELECT 1 X FROM DUAL";
    for (int i = 0; i < 12; ++i)
        query = "SELECT NVL((SELECT MAX(X) FROM (" + query + ")), 0) + 1 X FROM DUAL";
    EXPECT_EQ(Rows(query), "13");

    // Each view joins 41 tables and the query uses it twice, 82 in all. DUAL has one row, so the
    // product stays at one row however many are joined.
    const QString wide = "(SELECT 1 X FROM DUAL" + QString(", DUAL").repeated(40) + ")";
    EXPECT_EQ(Rows("SELECT * FROM " + wide + " A, " + wide + " B"), "1|1");
}

TEST_F(Embedded, ConvertsByTheTypeOfEachBoundValue)
{
    // Prepared once and run with values of several types, so no type may be settled while
    // preparing. The name after the two dashes is in a comment and must not be asked for as a
    // bind.
    const auto statement = session->Prepare("SELECT COUNT(*) FROM CIDADE WHERE DDD = :D -- :NOT_ONE");
    // DDD is a text, '017'. A number makes the comparison numeric, so 17 and 17.0 find it. A text
    // is compared as text, so "17" does not and "017" does. The empty text is null and equals
    // nothing.
    for (const auto& [value, count] : {std::pair<Variant, int>{17, 1}, {"17", 0}, {"017", 1}, {"", 0}, {17.0, 1}})
        EXPECT_EQ(statement->Query(std::vector<Binding>{{"d", value}}).cells[0], Variant(count)) << value.AsString();
    // A bind left without a value is an error, and not a null that would quietly count 0.
    EXPECT_ERROR(statement->Query({}), "ORA-01008");
    // Binds may be named by digits. The text "2" is turned into a number to meet ID, and the bound
    // date has to equal the truncated date of order 2.
    EXPECT_EQ(Rows("SELECT ID FROM PEDIDO WHERE ID = :1 AND TRUNC(DATA) = :2", {{"1", "2"}, {"2", Today()}}), "2");
    // A text compared with a date is read by the session's day-first format, here as 1 February.
    EXPECT_EQ(Rows("SELECT ID FROM PEDIDO WHERE DATA < '01/02/2024'"), "1");
}

TEST_F(Embedded, DescribesColumnsWithoutRows)
{
    // The condition 1 = 0 leaves no row, so names, types and sizes have to come from the query and
    // the tables, not from the first values.
    const auto columns =
        session
            ->Prepare("SELECT C.NOME \"Razão Social\", NVL(DATA, SYSDATE) + 1 DIA, nvl(valor, 0), C.ID "
                      "FROM CLIENTE C, PEDIDO WHERE 1 = 0")
            ->Query({})
            .columns;
    ASSERT_EQ(columns.size(), 4u);
    // A quoted alias keeps its case, its space and its accent.
    EXPECT_EQ(columns[0].name, "Razão Social");
    EXPECT_EQ(columns[0].size, 10);
    // Adding a number to a date still gives a date, through NVL as well.
    EXPECT_EQ(columns[1].type, FieldType::DateTime);
    // An expression without an alias is named by its own text, in capitals and without spaces:
    // nvl(valor, 0) becomes NVL(VALOR,0).
    EXPECT_EQ(columns[2].name, "NVL(VALOR,0)");
    EXPECT_EQ(columns[2].type, FieldType::Float);
}

TEST_F(Embedded, RefusesWhatOracleRefuses)
{
    // Much of this is accepted by other databases, such as LIMIT, AS before a table's alias, a
    // SELECT without FROM, or IFNULL. Were it accepted here, a statement could pass its tests and
    // fail on the real server. The code is compared too, so refusing for another reason also
    // fails.
    ExpectRows({
        {"SELECT ID FROM CLIENTE LIMIT 1", "ORA-00933"},
        {"SELECT ID FROM CLIENTE AS C", "ORA-00933"},
        {"SELECT 1", "ORA-00923"},
        {"SELECT 1 FROM DUAL;", "ORA-00911"},
        {"SELECT 1 = 1 FROM DUAL", "ORA-00923"},
        {"SELECT 1 FROM CLIENTE WHERE ID", "ORA-00920"},
        {"SELECT NOME, COUNT(*) FROM CLIENTE GROUP BY CIDADE", "ORA-00979"},
        {"SELECT NOME, COUNT(*) FROM CLIENTE", "ORA-00937"},
        {"SELECT 1 FROM CLIENTE WHERE COUNT(*) > 1", "ORA-00934"},
        {"SELECT DISTINCT NOME FROM CLIENTE ORDER BY ID", "ORA-01791"},
        {"SELECT ID X FROM CLIENTE WHERE X = 1", "ORA-00904"},
        {"SELECT IFNULL(ID, 0) FROM CLIENTE", "ORA-00904"},
        {"SELECT ID FROM CLIENTE, PEDIDO", "ORA-00918"},
        {"SELECT * FROM (SELECT ID, ID FROM CLIENTE)", "ORA-00918"},
        {"SELECT ID FROM CLIENTE UNION SELECT NOME FROM CLIENTE", "ORA-01790"},
        {"SELECT 1 FROM FIN.CLIENTE", "ORA-00942"},
    });
    // The message names the column as Oracle quotes it and the line on which it stands, which is
    // the second.
    EXPECT_ERROR(Run("SELECT ID,\n C.IDADE\n FROM CLIENTE C"), "\"C\".\"IDADE\": invalid identifier (line 2)");
}

} // namespace

// Builds a second database file, joins it to the session's own under a link name and reads both in
// one query.
TEST_F(Embedded, ReadsAnotherPlantsTablesThroughADatabaseLink)
{
    const QString outra = TestPath("planta2.db");
    // The insert is listed before the table that it needs, so Create may not simply run the
    // scripts in the order given.
    const Resource scripts[] = {
        {"sample/01.sql", "INSERT INTO CLIENTE VALUES (1, 'Ana Leste', 30);"},
        {"schema/VEN/all.sql", "CREATE TABLE CLIENTE (ID NUMBER(5) PRIMARY KEY, NOME VARCHAR2(10) NOT NULL, "
                               "CIDADE NUMBER);"},
    };
    EmbeddedDatabase::Create(outra, scripts);
    // Asked before the link is registered, so that the success below is known to come from the
    // registration.
    EXPECT_EQ(Rows("SELECT NOME FROM CLIENTE@PLANTA2"), "ORA-02019");

    EmbeddedDatabase::RegisterLink("planta2", outra);
    // Links are registered for the whole process and not for the session, so the guard takes this
    // one away however the test ends, or later tests would still see it. It gives the name in
    // capitals, as the name's case does not matter.
    const auto fim = qScopeGuard([] { EmbeddedDatabase::RegisterLink("PLANTA2", {}); });
    // A change of our own, still open, does not keep the link from being attached.
    Run("UPDATE CLIENTE SET NOME = 'Ana Paula' WHERE ID = 1");
    // Shows both sides at once: the uncommitted name from our own table, and the row of the other
    // file, each CLIENTE kept apart though they share a name.
    EXPECT_EQ(Rows("SELECT C.NOME, L.NOME, L.CIDADE FROM CLIENTE C, CLIENTE@PLANTA2 L WHERE L.ID = C.ID"),
              "Ana Paula|Ana Leste|30");
    // The link also works inside a subquery and in lower case.
    EXPECT_EQ(Rows("SELECT C.NOME, (SELECT MAX(NOME) FROM CLIENTE@planta2) FROM CLIENTE C WHERE C.ID = 2"),
              "Beto|Ana Leste");
    // The link reaches the tables of the other file only. A name that is a list of this session
    // has to be reported as missing there.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LISTA@PLANTA2"), "ORA-00942") << "a session's own list is never remote";
}

// A text is a number or a date only as a whole: a NUL, a control character or an invisible one anywhere in it makes
// it none, as it does for Oracle, wherever the engine converts it.
TEST_F(Embedded, ReadsNoNumberOrDateOutOfALongerText)
{
    // Each trial puts one of these into an otherwise good text, so a conversion that trims or
    // skips even one of them is found.
    const char16_t intrusos[] = {0x0000, 0x0001, 0x0009, 0x001F, 0x007F, 0x0085, 0x00A0,
                                 0x200B, 0x200F, 0x2060, 0xFEFF, 0x3000, 0x0661};
    // Runs the body on many random cases and, when one fails, looks for a smaller one to report.
    // It returns false instead of failing the test, so the result is checked at the end.
    const bool ok = rc::check([&] {
        const auto numero = *rc::gen::inRange<qint64>(0, 1'000'000'000);
        const QString digitos = QString::number(numero);
        // The upper bound is left out of the range, hence the + 1: "42" has the places 0, 1 and 2,
        // before, between and after its digits.
        const auto onde = *rc::gen::inRange<qsizetype>(0, digitos.size() + 1);
        const QChar intruso(*rc::gen::elementOf(std::vector<char16_t>(std::begin(intrusos), std::end(intrusos))));
        // insert() changes the text it is called on, so it works on a copy and leaves digitos for
        // the check of the plain number.
        const QString texto = QString(digitos).insert(onde, intruso);

        // Stored and read back whole, the intruder at the start too.
        RC_ASSERT(Rows("SELECT LENGTH(:V) FROM DUAL", {{"v", texto}}) == QString::number(texto.size()));

        // The conversion is reached by four ways, by name, by arithmetic, by comparison with a
        // number column and by mask, as each may have its own code. All have to refuse the text
        // with the same error.
        RC_ASSERT(Rows("SELECT TO_NUMBER(:V) FROM DUAL", {{"v", texto}}) == "ORA-01722");
        RC_ASSERT(Rows("SELECT :V + 0 FROM DUAL", {{"v", texto}}) == "ORA-01722");
        RC_ASSERT(Rows("SELECT COUNT(*) FROM CLIENTE WHERE ID = :V", {{"v", texto}}) == "ORA-01722");
        RC_ASSERT(Rows("SELECT TO_NUMBER(:V, '9999999999') FROM DUAL", {{"v", texto}}) == "ORA-01722");
        // Starts as true, so that an update that goes through counts as a failure. Only the error
        // for an invalid number clears it; another error leaves it set.
        bool gravou = true;
        try {
            // The fifth way: storing a text in a number column. It has to fail before anything is
            // written.
            Run("UPDATE CLIENTE SET CIDADE = :V WHERE ID = 2", {{"v", texto}});
        } catch (const EDatabaseError& erro) {
            gravou = erro.Code() != 1722;
        }
        RC_ASSERT(!gravou);
        // The same digits, with spaces alone around them, are the number.
        RC_ASSERT(Rows("SELECT TO_NUMBER(:V) FROM DUAL", {{"v", "  " + digitos + " "}}) == digitos);

        const QString data = "15/03/2024";
        // From 1 to 9 for the ten characters of the date, so the intruder always falls between two
        // of them and never at either end.
        const auto ondeData = *rc::gen::inRange<qsizetype>(1, data.size());
        // Which error comes depends on the place, since the text may break off within the day, the
        // month or the year. Any code that begins with ORA-018 is therefore accepted, but no date
        // is.
        RC_ASSERT(Rows("SELECT TO_DATE(:V, 'DD/MM/YYYY') FROM DUAL", {{"v", QString(data).insert(ondeData, intruso)}})
                      .startsWith("ORA-018"));
    });
    EXPECT_TRUE(ok);
    // Client 2 had no city to begin with, so a null here shows that none of the refused updates
    // left a value behind.
    EXPECT_EQ(Rows("SELECT CIDADE FROM CLIENTE WHERE ID = 2"), "~");
}

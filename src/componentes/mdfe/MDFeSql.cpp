/*
 * Builds PostgreSQL statements as text from schema-driven data sets and executes none of them.
 * GetLoadQueries needs the options to be set and leaves its result in the factory's members: a
 * main query, and "group=query" lines for related groups. GetSaveQuery and GetDeleteQuery do
 * without the options and return their text, choosing the statement from the data set's state, its
 * own handle and whether it is associative. In the save statements link fields are never columns,
 * while handle fields are keys with rules of their own.
 */
#include "componentes/mdfe/MDFeSql.h"

#include "platform/core/Text.h"

namespace mdfe {

namespace {

bool TemColuna(const TField& field)
{
    return !IsLinkField(field);
}

/// A link to the document's principal group that runs both ways.
bool LigaAoPrincipal(const TKitXSDMDFeClientDataSet& dataSet, const QString& principal)
{
    // The link test comes first, so the schema entry is dereferenced for link fields only.
    return std::ranges::any_of(dataSet.Fields(), [&](const TField* field) {
        const TKitXsdField* xsd = XsdField(*field);
        return IsLinkField(*field) && xsd->Bidirecional && SameText(field->DisplayLabel, principal);
    });
}

// Narrower than TemColuna: handle fields are left out too, so an update never rewrites a record's
// key or its master's.
bool EhCampoDeDados(const TField& field)
{
    return !IsLinkField(field) && !IsHandleField(field);
}

/// A key as a number, or NULL when the record has none.
QString LiteralDaChave(const TField& field)
{
    // A key of 15 gives 15; zero or a negative number gives NULL, so the row does not refer to a
    // master that has no key.
    const qint64 chave = field.AsInteger();
    return chave > 0 ? QString::number(chave) : "NULL";
}

qint64 ChaveDoRegistro(const TKitXSDMDFeClientDataSet& dataSet)
{
    return dataSet[XsdEngine().HandleName].AsInteger();
}

} // namespace

QString ColunaDoCampo(const QString& fieldName)
{
    return QString(fieldName).replace(XsdEngine().HandleName, "HANDLE", Qt::CaseInsensitive);
}

// Gives the field's value as a quoted literal. A blank dateTime or integer becomes NULL, since an
// empty string cannot be converted to those types; blank text stays ''.
QString LiteralDoCampo(const TField& field)
{
    const QString texto = field.AsString();
    if (const TKitXsdField* xsd = XsdField(field);
        xsd && (xsd->XsdType.contains(":dateTime") || xsd->XsdType.contains(":integer")) && texto.trimmed().isEmpty())
        return "NULL";
    // Quotes are doubled before the backslashes are handled, because that step adds quotes that
    // must stay single. O'Neil becomes 'O''Neil', and a\b becomes 'a'||E'\\b'.
    QString literal = "'" + QString(texto).replace("'", "''") + "'";
    return literal.replace("\\", "'||E'\\\\");
}

TKitMDFeConvertSQLOptions& TKitMDFeSQLFactory::Options() const
{
    if (!options)
        throw EKitXSDMDFeException("Opções de conversão de SQL estão vazias");
    return *options;
}

void TKitMDFeSQLFactory::GetLoadQueries(const TKitMDFeCustomXsdDataset& aXsdDS)
{
    // Cleared before anything can throw, so a failed call leaves no queries from the previous one.
    mainQuery.clear();
    subQueries.clear();
    TKitMDFeConvertSQLOptions& opcoes = Options();
    auto& lista = const_cast<TKitMDFeCustomXsdDataset&>(aXsdDS).DataSetList();
    // Item 0 is the document itself and item 1 its main group, hence at least two are needed.
    if (lista.Count() < 2)
        throw EKitXSDMDFeException("Não foi encontrado o dataset para geração de SQL");
    const TKitXSDMDFeClientDataSet& principal = *lista.GetItems(1);
    const QString tabela = principal.Name;

    // The caller's non-blank lines take precedence. Only without them are the main group's data
    // fields listed, each qualified by its table, as in "T"."A".
    QStringList selecao;
    for (const QString& linha : opcoes.Fields())
        if (!linha.trimmed().isEmpty())
            selecao << linha.trimmed();
    // A main group that relates both ways to the document is read whole, by the caller's list or none.
    if (selecao.isEmpty() && !principal.Associativo && !LigaAoPrincipal(principal, lista.GetItems(0)->Name))
        for (const TField* field : principal.Fields())
            if (EhCampoDeDados(*field))
                selecao << "\"" + tabela + "\"." + field->FieldName();
    const QString listaDeCampos = selecao.join(',');

    // For a function the filter is its argument list and goes between the parentheses, so it gets
    // no WHERE.
    const QString onde = opcoes.IsFunction         ? opcoes.Filter
                         : opcoes.Filter.isEmpty() ? QString()
                                                   : "WHERE " + opcoes.Filter;
    // Start counts only together with a positive Limit: 20 and 10 give OFFSET 20 LIMIT 10, while a
    // Limit of 0 reads every row.
    const QString pagina =
        opcoes.Limit > 0 ? QString("OFFSET %1 LIMIT %2").arg(opcoes.Start).arg(opcoes.Limit) : QString();
    const QString ordem = opcoes.Order.isEmpty() ? QString() : "ORDER BY " + opcoes.Order;
    // A function call stands alone: the relationships are not looked at and subQueries stays
    // empty.
    if (opcoes.IsFunction) {
        mainQuery = QString("SELECT %1(%2) as %3 %4 %5").arg(tabela, onde, listaDeCampos, ordem, pagina).trimmed();
        return;
    }
    mainQuery = QString("SELECT %1 FROM \"%2\" %3 %4 %5").arg(listaDeCampos, tabela, onde, ordem, pagina).trimmed();

    for (qsizetype i = 0; i < opcoes.Relationships().size(); ++i) {
        const QString entrada = opcoes.Relationships().at(i);
        // An entry is either "group=fields" or just "group", which selects every column.
        const bool comLista = entrada.contains('=');
        const QString grupo = comLista ? opcoes.Relationships().NameAt(i) : entrada;
        const QString campos = comLista ? opcoes.Relationships().ValueAt(i) : QString("*");
        const TKitXSDMDFeClientDataSet* relacionado = lista.GetDataSetByName(grupo);
        // A group that the document does not have is passed over without an error.
        if (!relacionado)
            continue;
        // A group reached through an association has no master key in its own table, so its rows
        // are found by the handles that the linking table pairs with the master. :MASTER_HANDLE is
        // left for the caller to bind.
        if (!relacionado->AssociationName.isEmpty()) {
            if (const TKitXSDMDFeClientDataSet* associativo = lista.GetDataSetByName(relacionado->AssociationName))
                subQueries << relacionado->Name + "=" +
                                  QString("SELECT * FROM \"%1\" WHERE handle IN (SELECT handle_%2 FROM \"%3\" WHERE "
                                          "handle_%4 = :MASTER_HANDLE)")
                                      .arg(relacionado->Name, relacionado->Name, associativo->AssociationName,
                                           associativo->MasterName);
            continue;
        }
        if (relacionado->MasterName.isEmpty())
            continue;
        QStringList chaves;
        for (const QString& indice : relacionado->IndexFieldNames().split(';', Qt::SkipEmptyParts))
            chaves << ColunaDoCampo(indice);
        subQueries
            << relacionado->Name + "=" +
                   QString("SELECT %1 FROM \"%2\" WHERE %3 = :MASTER_HANDLE").arg(campos, grupo, chaves.join(','));
    }
}

QString TKitMDFeSQLFactory::GetSaveQuery(const TKitXSDMDFeClientDataSet& aDataset) const
{
    // An empty data set still counts while a record is being inserted; otherwise there is nothing
    // to save and the result is empty.
    if (!aDataset.Active() || (aDataset.IsEmpty() && aDataset.State() != DataSetState::Insert))
        return {};
    const TField& chave = aDataset[XsdEngine().HandleName];
    if (aDataset.Associativo) {
        // A pair of keys is stored once; the keys are the caller's parameters.
        QStringList colunas, valores, condicao;
        for (const TField* field : aDataset.Fields()) {
            // The pair's own handle is neither written nor compared: it is generated by the
            // database, and including it would keep an existing pair from being recognised.
            if (!TemColuna(*field) || field == &chave)
                continue;
            const QString coluna = ColunaDoCampo(field->FieldName());
            // The same text serves the SELECT and the condition, so a parameter such as :HANDLE_X
            // appears twice under one name.
            const QString valor = coluna.contains("HANDLE") ? ":" + coluna : LiteralDoCampo(*field);
            colunas << coluna;
            valores << valor;
            condicao << coluna + "=" + valor;
        }
        return QString("INSERT INTO \"%1\" (%2) SELECT %3 WHERE NOT EXISTS (SELECT handle FROM \"%1\" WHERE %4) "
                       "RETURNING HANDLE;")
                   .arg(aDataset.Name, colunas.join(','), valores.join(','), condicao.join(" AND ")) +
               "\n";
    }
    const qint64 registro = ChaveDoRegistro(aDataset);
    // A record still being inserted already holds the number the data set gave it, but no row has it yet: it is
    // inserted, not updated.
    if (aDataset.State() != DataSetState::Insert && registro != 0) {
        QStringList atribuicoes;
        for (const TField* field : aDataset.Fields())
            if (EhCampoDeDados(*field))
                atribuicoes << ColunaDoCampo(field->FieldName()) + "=" + LiteralDoCampo(*field);
        // A record with only keys and links has nothing to update, and an empty SET would not be
        // valid SQL.
        if (atribuicoes.isEmpty())
            return {};
        // The number is passed as text so that one arg call fills all the places at once; with
        // chained calls, a "%3" inside a field's value would be replaced too.
        return QString("UPDATE \"%1\" SET %2 WHERE HANDLE = %3;")
                   .arg(aDataset.Name, atribuicoes.join(','), QString::number(registro)) +
               "\n";
    }
    QStringList colunas, valores;
    for (const TField* field : aDataset.Fields()) {
        if (!TemColuna(*field))
            continue;
        // Columns and values are appended in step, one of each per field, since the INSERT matches
        // them by position.
        colunas << ColunaDoCampo(field->FieldName());
        if (field == &chave)
            valores << "DEFAULT";
        else if (IsHandleField(*field))
            valores << LiteralDaChave(*field); // the master's key keeps a detail under it
        else
            valores << LiteralDoCampo(*field);
    }
    return QString("INSERT INTO \"%1\" (%2) VALUES (%3) RETURNING HANDLE;")
               .arg(aDataset.Name, colunas.join(','), valores.join(',')) +
           "\n";
}

QString TKitMDFeSQLFactory::GetDeleteQuery(const TKitXSDMDFeClientDataSet& aDataset, const QString& aMainTable) const
{
    // Needs only names, so it comes before the check for an open data set. It deletes every pair
    // of the one master whose handle the caller binds, not just the current record's.
    if (aDataset.Associativo)
        return QString("DELETE FROM \"%1\" WHERE HANDLE_%2 = :HANDLE_%2;").arg(aDataset.Name, aMainTable) + "\n";
    if (!aDataset.Active() || aDataset.IsEmpty())
        return {};
    const qint64 registro = ChaveDoRegistro(aDataset);
    // Without a positive handle there is no stored row to name, so no statement is made.
    if (registro <= 0)
        return {};
    return QString("DELETE FROM \"%1\" WHERE HANDLE = %2;").arg(aDataset.Name, QString::number(registro)) + "\n";
}

} // namespace mdfe

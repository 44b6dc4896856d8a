/*
 * Creates cargo manifests, numbers them and fills them with the invoices of a freight bill. The
 * manifest form owns the records and the numbering rules; its editor works on the same query and
 * tells it, through numeroProposto, which number it suggested. The usual path is insert, proposal
 * of a number, saving with the number checked in BeforePost, and then loading the items, which
 * need the saved manifest's key.
 */
#include "logistics/fretes/U_ManifestoCarga.h"

#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_ManifestoCarga.sql.h"

using sql = U_ManifestoCarga_sql;

TF_ManifestoCarga::TF_ManifestoCarga() : TF_EntryGrid2("Manifesto de Carga", sql::Q_ManifestoCarga)
{
    Arrange();
    SetGrid(DBGrid1);
    Q_ManifestoCarga.UpdateObject = {sql::InsereManifesto, sql::AlteraManifesto, sql::ExcluiManifesto};
    Q_Empresa.SetSQL(sql::Q_Empresa);
    Q_ManifestoCarga.AfterInsert = {this, &TF_ManifestoCarga::Q_ManifestoCargaAfterInsert};
    Q_ManifestoCarga.BeforePost = {this, &TF_ManifestoCarga::Q_ManifestoCargaBeforePost};
    // The New button runs B_AlteraClick, which starts a new record in the editor whatever its name
    // suggests.
    B_Novo.OnClick = {this, &TF_ManifestoCarga::B_AlteraClick};
}

void TF_ManifestoCarga::B_AlteraClick()
{
    F_ManifestoCargaDetalhe.Create(*this, *this).NovoRegistro(Q_ManifestoCarga);
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterInsert()
{
    // The key is drawn at insertion, not at saving, so the editor can open the item list with it
    // before the manifest is stored.
    Q_ManifestoCarga["ID_MANIFESTO_CARGA"] = ProximoSequencial("TALVO_PEC.SQ_MANIFESTO_CARGA");
    // The bill's number is copied only on request and while the freight-bill list exists, because
    // it is read from that list's current row.
    if (frete && F_Fretes_CTRC)
        Q_ManifestoCarga["NUMERO_CTRC"] = F_Fretes_CTRC->Q_Fretes["NUMERO_CTRC"].Value();
}

void TF_ManifestoCarga::Q_ManifestoCargaBeforePost()
{
    // State, company, user and number are settled once, when the record is new; saving a later
    // change passes through untouched.
    if (!Q_ManifestoCarga.Inserting() || Q_ManifestoCarga["ID_MANIFESTO_CARGA"].IsNull())
        return;
    // The editor adds invoices only to manifests in this state.
    Q_ManifestoCarga["SITUACAO"] = "G";
    Q_ManifestoCarga["CODIGO_EMPRESA"] = DBLookupComboBox1.KeyValue();
    Q_ManifestoCarga["USUARIO_EMISSAO"] = UsuarioBanco();

    // The editor proposed its number when it opened: another manifest saved since may have it. Then the number after
    // the highest is taken; one typed by hand that another manifest has is refused.
    ExecSQL(sql::TravaNumeracao);
    // The number is read and checked after the statement above: checked earlier, it could be taken
    // by another session in between. A null number is not checked. The manifest's own key goes
    // along, so that its own row can be told apart.
    const Variant numero = Q_ManifestoCarga["NUMERO_MANIFESTO"].Value();
    if (numero.IsNull() ||
        !Existe(sql::NumeroCadastrado, {{"NUMERO", numero}, {"ID", Q_ManifestoCarga["ID_MANIFESTO_CARGA"].Value()}}))
        return;
    // If the editor proposed 120 and 120 has since been saved elsewhere, this manifest gets the
    // next number. If the user typed 115 and it exists, the refusal below applies, as it does when
    // nothing was proposed.
    if (numeroProposto && numero.AsInteger() == *numeroProposto) {
        Q_ManifestoCarga["NUMERO_MANIFESTO"] = SelectValue(sql::ProximoNumero);
        return;
    }
    Refuse("Manifesto número " + numero.AsString() + " já cadastrado!", Msg::Error);
}

TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(TF_ManifestoCarga& manifestos)
    : TF_DetailGrid2("Manifesto Carga Detalhe"), manifestos(manifestos)
{
    Arrange();
    FirstTabField = &DBEdit1;
    Q_ManifestoCargaItem.SetSQL(sql::Q_ManifestoCargaItem);
    // Only deletion has a statement, because items are inserted directly in SpeedButton2Click and
    // are not edited in the grid.
    Q_ManifestoCargaItem.UpdateObject = {{}, {}, sql::ExcluiItem};
    DBNumEdit2.OnExit = {this, &TF_ManifestoCargaDetalhe::LeFrete};
    LigaPesquisa(DBNumEdit2, SpeedButton1,
                 {.Sql = sql::PesquisaFrete, .ResultField = 2, .DefaultField = 2, .Operador = "Finalizado"});
    SpeedButton2.OnClick = {this, &TF_ManifestoCargaDetalhe::SpeedButton2Click};
    B_ExcluiItem.OnClick = {this, &TF_ManifestoCargaDetalhe::B_ExcluiItemClick};
}

void TF_ManifestoCargaDetalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    // An existing manifest keeps its number. For a new one the proposal is also stored in the
    // manifest form, where BeforePost compares it with the number being saved.
    if (MainTable->Inserting()) {
        MainTable["NUMERO_MANIFESTO"] = SelectValue(sql::ProximoNumero);
        manifestos.numeroProposto = MainTable["NUMERO_MANIFESTO"].AsInteger();
    }
    Q_ManifestoCargaItem.Reopen({{"ID_MANIFESTO_CARGA", MainTable["ID_MANIFESTO_CARGA"].Value()}});
    if (MainTable["DATA_EMISSAO"].IsNull())
        E_DataEmissao.SetDate(Today());
}

void TF_ManifestoCargaDetalhe::LeFrete()
{
    // Bills of several companies may share a number: the manifest's company's one is taken.
    const Variant empresa = MainTable["CODIGO_EMPRESA"].IsNull() ? manifestos.DBLookupComboBox1.KeyValue()
                                                                 : MainTable["CODIGO_EMPRESA"].Value();
    const auto frete =
        CriaQuery(sql::FreteDoNumero, {{"NUMERO_CTRC", MainTable["NUMERO_CTRC"].Value()}, {"CODIGO_EMPRESA", empresa}});
    // Kept in the member because SpeedButton2Click splits it right after calling this method.
    notas = frete["NOTAS_MANIFESTO"].AsString();
    // The field may be left while the record is only being browsed, and assigning a field requires
    // edit state.
    if (!MainTable->Editing())
        MainTable->Edit();
    // A number without a bill stores key 0, not null.
    MainTable["ID_FRETE_CTRC"] = frete.IsEmpty() ? Variant(0) : frete["ID_FRETE_CTRC"].Value();
}

void TF_ManifestoCargaDetalhe::SpeedButton2Click()
{
    // The manifest is saved first so that its items have a stored parent. It therefore remains
    // saved even if the bill turns out to have no invoices.
    Grava();
    MainTable->Edit();
    LeFrete();
    if (notas.trimmed().isEmpty())
        Refuse("Nenhuma Nota Fiscal Encontrada para o Frete Informado!", Msg::Information);
    if (MainTable["SITUACAO"].AsString() == "G")
        for (const QString& entrada : notas.split(',', Qt::SkipEmptyParts)) {
            // Each entry goes to the query as a value; one that is no number stands for no invoice.
            const std::optional<double> numero = TryStrToFloat(entrada.trimmed());
            // A text such as "101,,x,205" leads to two lookups: the empty part is dropped by the
            // split, "x" is skipped here, and 101 and 205 go on.
            if (!numero)
                continue;
            // One number may find several invoices; an item is inserted for every row returned.
            for (TDataSet& nota : CriaQuery(sql::NotasDoFrete, {{"NOTA_SAIDA", *numero}}))
                ExecSQL(sql::InsereItem, {{"SEQUENCIAL_NOTA_SAIDA", nota["SEQUENCIAL_NOTA_SAIDA"].Value()},
                                          {"VALOR_NOTA", nota["VALOR_TOTAL"].Value()},
                                          {"ID_MANIFESTO_CARGA", MainTable["ID_MANIFESTO_CARGA"].Value()}});
        }
    Q_ManifestoCargaItem.Reopen({{"ID_MANIFESTO_CARGA", MainTable["ID_MANIFESTO_CARGA"].Value()}});
}

void TF_ManifestoCargaDetalhe::B_ExcluiItemClick()
{
    if (Q_ManifestoCargaItem.IsEmpty())
        return;
    if (MessageDlg("Deseja excluir registro?", Msg::Confirmation, Answers::YesNo) != Answer::Yes)
        return;
    TDatabase& banco = Q_ManifestoCargaItem.Database();
    try {
        // The deletion is cached until ApplyUpdates sends it, inside the transaction.
        // CommitUpdates empties the cache only after that has succeeded.
        EmTransacao([&] {
            Q_ManifestoCargaItem.Delete();
            Q_ManifestoCargaItem.ApplyUpdates();
        });
        Q_ManifestoCargaItem.CommitUpdates();
    } catch (...) {
        // On failure the cached deletion is dropped, which brings the row back, and a transaction
        // still open is rolled back before the error goes on to the caller.
        Q_ManifestoCargaItem.CancelUpdates();
        if (banco.InTransaction())
            banco.Rollback();
        throw;
    }
}

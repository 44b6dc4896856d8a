// The browser's duplicates and boletos: the statement that the duplicate prints start from, the call of the
// configured duplicate print, and the boleto print of the load list.
#include "frame/Library.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.sql.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.h"

using sql = U_Nota_Faturada_sql;

namespace {

// Decides which store an invoice goes to, key 0 or clausula_in, and which family of duplicate
// statements applies.
bool Frigorifico(const QString& ramo)
{
    return ramo == "FRIG" || ramo == "SOAP";
}

} // namespace

void TF_Nota_Faturada::EscolheSqlDuplicata()
{
    // With no invoice to read the company from, the current company decides.
    const bool lista = Q_Nota_Fiscal.Active() && !Q_Nota_Fiscal.IsEmpty();
    const Variant empresa = lista ? Q_Nota_Fiscal["CODIGO_EMPRESA"].Value() : Variant(EmpresaAtual());
    if (!Frigorifico(RamoAtividadeEmpresa(empresa))) {
        sql_impressao_duplicata = Q_Impressao_Duplicata.SQL();
        return;
    }
    // The load list of the browser is the invoicing screen's current one.
    auto carga = CriaQuery(sql::RomaneioDuplicata, {{"ROMANEIO", romaneio}});
    // Either mark on the load list is enough, and it settles the choice before the count of
    // Q_VerificaMarchant is looked at.
    if (!carga.IsEmpty() && (carga["MARCHANT"].AsFloat() > 0 || carga["DISTRIBUIR"].AsString() == "C")) {
        sql_impressao_duplicata = Q_Duplicata_Marchant.SQL();
        return;
    }
    // The default of these companies, replaced below when the count for the current invoice's load
    // list is above zero.
    sql_impressao_duplicata = Q_Impressao_Duplicata_MetodoC.SQL();
    if (lista) {
        Q_VerificaMarchant.Reopen({{"SEQUENCIAL_ROMANEIO", Q_Nota_Fiscal["SEQUENCIAL_ROMANEIO"].Value()}});
        if (Q_VerificaMarchant["QUANTIDADE"].AsInteger() > 0)
            sql_impressao_duplicata = Q_DuplicataSemTitulo.SQL();
    }
}

void TF_Nota_Faturada::b_imprime_duplicataClick()
{
    if (DBGrid1.SelectedCount() == 0)
        Refuse("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !");

    // The keys are left in place after the call for the configured print to read, so the clearing
    // has to be done at the start of each run.
    LimpaClausulaIn(1);
    LimpaClausulaIn(0);
    // The editions that print one duplicate a title read the selected invoices' titles under key 2.
    LimpaClausulaIn(2);
    clausula_in.clear();
    {
        // Going through the selection moves the list's current row; the bookmark puts the user
        // back on it.
        TBookmark atual = Q_Nota_Fiscal.Bookmark();
        DBGrid1.ForEachSelected([&] {
            const Variant nota = Q_Nota_Fiscal["SEQUENCIAL_NOTA_SAIDA"].Value();
            GravaClausulaIn(1, nota);
            for (const Variant& titulo : SelectColumn(sql::TitulosDaNota, {{"SEQUENCIAL_NOTA_SAIDA", nota}}))
                GravaClausulaIn(2, titulo);
            // Tested for each row, so one selection may fill both stores when its invoices belong
            // to different companies.
            if (Frigorifico(RamoAtividadeEmpresa(Q_Nota_Fiscal["CODIGO_EMPRESA"].Value())))
                GravaClausulaIn(0, nota);
            else
                clausula_in += (clausula_in.isEmpty() ? "" : ",") + nota.AsString();
        });
        Q_Nota_Fiscal.GotoBookmark(atual);
    }
    VerificouCondEspeciais = false;
    try {
        ChamaExportado(LeConfiguracao("IMPRIME_DUPLICATA").AsString().trimmed(), F_Nota_Faturada);
    } catch (const ErroCarregandoDll&) {
        ShowError("Não foi possível executar a impressão da(s) duplicata(s)!");
    }
}

void TF_Nota_Faturada::b_imprime_boletoClick()
{
    clausula_in.clear();
    auto tela = F_Nota_Faturada_Detalhe_Impressao.Scoped();
    tela->Empresa = Q_Nota_Fiscal.IsEmpty() ? 0 : Q_Nota_Fiscal["CODIGO_EMPRESA"].AsFloat();
    tela->Q_Nota.Close();
    auto carga = CriaQuery(sql::RomaneioDuplicata, {{"ROMANEIO", romaneio}});
    // The statement is exchanged while the query is closed and before it gets its parameter; a
    // plain load list keeps the one set by the screen's constructor.
    if (!carga.IsEmpty() && (carga["MARCHANT"].AsFloat() > 0 || carga["DISTRIBUIR"].AsString() == "C"))
        tela->Q_Nota.SetSQL(tela->Q_NotaMarchant.SQL());
    tela->Q_Nota.Reopen({{"ROMANEIO", romaneio}});
    tela->Q_Indice.Reopen({{"SEQUENCIAL_ROMANEIO", romaneio}, {"NOTA", "F"}, {"SEQUENCIAL_NOTA_SAIDA", 0}});
    // The base date can be edited only if Q_Indice finds a row, and it then starts at the server's
    // date, not the workstation's.
    const bool indice = !tela->Q_Indice.IsEmpty();
    tela->AdrockDateTimeEdit1.SetEnabled(indice);
    if (indice)
        tela->AdrockDateTimeEdit1.SetDate(DataHoraServidor().DateOnly());
    tela->ShowModal();
}

/*
 * Builds and fills the warning about missing tax rules. The constructor only lays out the groups
 * and keeps references to the two datasets; each call of ChamaTela chooses the visible groups,
 * copies the current rows into the labels and then blocks until the dialog is closed. Two helpers
 * turn the supplier's numeric codes into words.
 */
#include "purchasing/notas/regras/U_MsgRegraNaoLocalizada.h"

#include "platform/ui/Layout.h"

QString DescricaoNatureza(const Variant& natureza)
{
    // Null is read as 0, which has no case, so a missing code and an unknown one both give an
    // empty text.
    switch (natureza.IsNull() ? 0 : natureza.AsInteger()) {
    case 1:
        return "Distribuidor";
    case 2:
        return "Fabricante";
    case 3:
        return "Operador Logístico";
    case 4:
        return "Importador";
    default:
        return {};
    }
}

QString DescricaoEnquadramento(const Variant& enquadramento)
{
    switch (enquadramento.IsNull() ? 0 : enquadramento.AsInteger()) {
    case 1:
        return "Consumidor";
    case 2:
        return "Simples Nacional";
    default:
        return {};
    }
}

// Both datasets are held by reference and read at each showing, so they must outlive the dialog
// and stand on the wanted rows when ChamaTela is called.
TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(TDataSet& nota, TDataSet& item)
    : TForm("ATENÇÃO"), nota(nota), item(item)
{
    SetBody(Column{
        Row{imgAviso, lbAviso},
        Group{gbItem, Form{{"Data Entrada", txtDataEntrada}, {"Categoria", txtCategoria}, {"Produto", txtProduto}}},
        Group{gbICMS, Form{{"UF Origem", Row{txtUFOrigem, "UF Destino", txtUFDestino, Stretch}},
                           {"NCM", txtNcmICMS},
                           {"Natureza", Row{txtNatureza, "Enquadramento", txtEnquadramentoICMS, Stretch}}}},
        Group{gbIPI, Form{{"Fornecedor", txtFornecedorIPI}, {"NCM", txtNcmIPI}}},
        Group{gbPISCOFINS,
              Form{{"Fornecedor", txtFornecedorPIS}, {"NCM", txtNcmPIS}, {"Enquadramento", txtEnquadramentoPIS}}},
        Stretch,
        Row{Stretch, cxButton1},
    });
    SetSize(70, 26);
    Resizable = false;
    cxButton1.OnClick = [this] { Close(); };
}

void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS)
{
    // All three groups are set each time, so a dialog shown again keeps nothing from the previous
    // call. The labels of hidden groups are filled all the same.
    gbICMS.SetVisible(FaltaICMS);
    gbIPI.SetVisible(FaltaIPI);
    gbPISCOFINS.SetVisible(FaltaPISCOFINS);
    txtDataEntrada.SetCaption(nota["DATA_ENTRADA"].AsString());
    txtCategoria.SetCaption(nota["SEQUENCIAL_CATEGORIA_ENTRADA"].AsString() + " - " +
                            nota["NOME_CATEGORIA"].AsString());
    txtProduto.SetCaption(item["CODIGO_MATERIAL"].AsString() + " - " + item["NOME_MATERIAL"].AsString());
    txtUFOrigem.SetCaption(nota["UF_CLIENTE_FORNECEDOR"].AsString());
    txtUFDestino.SetCaption(nota["UF_EMPRESA"].AsString());
    const QString fornecedor =
        nota["CODIGO_FORNECEDOR"].AsString() + " - " + nota["RAZAO_SOCIAL_FORNECEDOR"].AsString();
    // The same item code appears in each tax's group, as any of them may be the only one shown.
    for (TLabel* ncm : {&txtNcmICMS, &txtNcmIPI, &txtNcmPIS})
        ncm->SetCaption(item["CODIGO_NCM"].AsString());
    txtFornecedorIPI.SetCaption(fornecedor);
    txtFornecedorPIS.SetCaption(fornecedor);
    txtNatureza.SetCaption(DescricaoNatureza(nota["NATUREZA_ESTABELECIMENTO"].Value()));
    txtEnquadramentoICMS.SetCaption(DescricaoEnquadramento(nota["ENQUADRAMENTO"].Value()));
    txtEnquadramentoPIS.SetCaption(DescricaoEnquadramento(nota["ENQUADRAMENTO"].Value()));
    // Comes last: the captions are copies, and this call returns only after the user closes the
    // dialog.
    ShowModal();
}

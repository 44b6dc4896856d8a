#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "purchasing/notas/regras/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

TF_ImportacaoXml::TF_ImportacaoXml(const PerfilImportacao& perfil, EstadoImportacao& estado)
    : TF_DetailGrid5(perfil.caption), ImportacaoXml(perfil, estado)
{
    Arrange();
    Confere = ExisteRegraCTE = ExisteRegraNFE = false;
    Estado.ImportacaoSemTela = false;
    regras = &F_Nota_Entrada_Detalhe_Item_RegrasImposto.Create(*this);
    btnVisualizaRegrasImpostos.OnClick = [this] { btnVisualizaRegrasImpostosClick(); };
}

TF_ImportacaoXml::~TF_ImportacaoXml() = default;

void TF_ImportacaoXml::FormShow()
{
    TF_DetailGrid5::FormShow();
    HabilitaDesabilitaImpostoEntradaAutomatico();
    CarregaDadosNotaFiscal();
    pnlDocRefNaoEncontrado.SetVisible(false);
    pnlDocRefNaoEncontradoSaida.SetVisible(false);
    vCategoriaServico = 0;
}

void TF_ImportacaoXml::FormClose(CloseAction& action)
{
    TF_DetailGrid5::FormClose(action);
    if (action != CloseAction::None)
        action = CloseAction::Free;
}

void TF_ImportacaoXml::B_GravaClick()
{
    Unavailable("a gravação da nota importada");
}

bool TF_ImportacaoXml::CarregaDadosNotaFiscal()
{
    edt_CategoriaEntrada.Clear();
    edt_DataEmi.Clear();
    lblCategoria.SetCaption("");
    const bool cte = nEspecie != "NFE";
    pTituloPagar.SetVisible(cte);
    btnPreview.SetVisible(!cte);
    grpDocReferenciados.SetVisible(cte);
    if (!ImportacaoXml::CarregaDadosNotaFiscal())
        return false;
    L_Remetente.SetCaption(RazaoSocialFornecedor);
    if (DataEmissao != "//") {
        edt_DataEmi.SetDate(StrToDate(DataEmissao));
        edt_DataEmi.SetEnabled(false);
    }
    L_Documento.SetCaption(NumeroNota);
    L_Valor.SetCaption(ValorTotal);
    sbInserirTitulo.SetEnabled(cte);
    sbExcluirTitulo.SetEnabled(cte);
    lbPreenchimento.SetVisible(edt_Data.Date().IsEmpty() || edt_CategoriaEntrada.AsInteger() == 0);
    HabilitaDesabilitaColunasImpostoAuto();
    return true;
}

void TF_ImportacaoXml::HabilitaDesabilitaImpostoEntradaAutomatico()
{
    ImportacaoXml::HabilitaDesabilitaImpostoEntradaAutomatico(Variant(edt_Data.Date()));
    btnVisualizaRegrasImpostos.SetVisible(vImpostoEntradaAutomatico);
    HabilitaDesabilitaColunasImpostoAuto();
}

void TF_ImportacaoXml::HabilitaDesabilitaColunasImpostoAuto()
{
    // Under the entry-tax rules the codes are the rules': the tax columns take no focus.
    static const char* const colunas[] = {"CfopPara",    "IcmsPara",   "AliquotaIcms", "IpiPara",
                                          "AliquotaIPI", "CofinsPara", "AliquotaPis",  "AliquotaCofins",
                                          "CfopDe",      "IcmsDe",     "IpiDe",        "CofinsDe"};
    for (const char* coluna : colunas)
        cxGrid1[coluna].Set(Col::NoFocus, vImpostoEntradaAutomatico);
}

void TF_ImportacaoXml::btnVisualizaRegrasImpostosClick()
{
    if (RxMemoryData.IsEmpty())
        return;
    regras->ChamaTela(RxMemoryData["id_parametro_imp_ent_ICMS"].AsFloat(),
                      RxMemoryData["id_parametro_imp_ent_IPI"].AsFloat(),
                      RxMemoryData["id_parametro_imp_ent_PISCOFINS"].AsFloat());
}

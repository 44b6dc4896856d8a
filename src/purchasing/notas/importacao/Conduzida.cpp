// A platform CT-e driven through an import screen to its save, without the screen being shown: the newest screen
// with its unattended mode and the Multi CT-e account, or the NF-e 3.10 / CT-e 2.00 screen by its show event.
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "platform/ui/Dialogs.h"

#include <QScopeGuard>

void ImportaCTeConduzido(TComponent& dono, const ImportacaoConduzida& i)
{
    const auto preenche = [&](TF_ImportacaoXml& tela) {
        tela.CodigoEmpresa = i.empresa;
        tela.UfEmpresa = i.uf;
        tela.nChaveAcesso = i.chave;
        tela.nEspecie = "CTE";
        tela.CarregaXML(i.xml);
        tela.ExecutaWS("CTE");
    };
    const auto categoria = [&](TF_ImportacaoXml& tela) {
        // An issuer that is not registered ends the import here, with the text that loading showed.
        if (tela.IdEntidade == 0)
            Raise("Entidade não cadastrada");
        tela.edt_DataEmi.SetDate(i.emissao);
        tela.edt_Data.SetDate(i.entrada);
        tela.edt_CategoriaEntrada.SetText(QString::number(i.categoria, 'f', 0));
        tela.edt_CategoriaEntradaExit();
    };
    if (!i.recente) {
        auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create(dono);
        const auto libera = qScopeGuard([] { F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Free(); });
        preenche(tela);
        tela.FormShow();
        categoria(tela);
        tela.B_GravaClick();
        return;
    }
    // Nobody watches the newest screen: what it would refuse in a box is raised, and the caller records it.
    const RefusalsRaised semTela;
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create(dono);
    const auto libera = qScopeGuard([] {
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Free();
        EstadoImportacaoV3.ImportacaoSemTela = false;
    });
    preenche(tela);
    tela.Estado.ImportacaoSemTela = true;
    tela.HabilitaDesabilitaImpostoEntradaAutomatico();
    tela.CarregaDadosNotaFiscal();
    categoria(tela);
    const TDataSet& p = i.parametros;
    tela.MultiCte_CONTA = p["CONTA"].AsFloat();
    tela.MultiCte_OBJETO_CUSTO = p["MULTICTE_OBJETO_CUSTO"].AsFloat();
    tela.MultiCte_DESCR_CONTA_CONTABIL_MC = p["DESCR_CONTA_CONTABIL_MC"].AsString();
    tela.MultiCte_DESCR_OBJETO_CUSTO_MC = p["DESCR_OBJETO_CUSTO_MC"].AsString();
    tela.B_GravaClick();
}

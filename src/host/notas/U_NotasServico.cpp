/*
 * Shows the logged-in company's service invoices and acts on whichever row of Q_Lista is current.
 * Both actions first refuse an empty list, then take the row's key. Printing binds that key to
 * Documento and hands it to the layout, while the console finds its invoice through a key stored
 * in the database just before the call.
 */
#include "host/notas/U_NotasServico.h"

#include "contract/ConsoleTransporte.h"
#include "host/notas/U_NotasServico.sql.h"
#include "host/shell/Host.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = U_NotasServico_sql;

TF_NotasServico::TF_NotasServico() : TForm("Notas Avulsas de Serviço")
{
    Q_Lista.SetSQL(sql::Q_Lista);
    // These three only receive their statements here and stay closed; Imprime binds the chosen key
    // to Notas before the layout gets the document.
    Documento.Notas.SetSQL(sql::Notas);
    Documento.Itens.SetSQL(sql::Itens);
    Documento.Resumo.SetSQL(sql::Resumo);

    SetSize(110, 20);
    SetBody(Column{Grid, Row{B_Imprimir, B_NFSe, Stretch, B_Sair}});
    Grid.SetColumns({
        {"NOTA_SAIDA", "Nota"},
        {"DATA_EMISSAO", "Emissão"},
        {"NOME_CLIENTE", "Cliente", Col::Width{40}},
        {"VALOR_TOTAL", "Valor", ",0.00", Col::Sum},
        {"SITUACAO", "Situação", Col::Width{12}},
    });

    B_Imprimir.OnClick = [this] { Imprime(); };
    B_NFSe.OnClick = [this] { AbreNFSe(); };
    B_Sair.OnClick = [this] { Close(); };
    B_Sair.IsCancel = true;
    Q_Lista.Reopen({{"EMPRESA", Host::Current().Login().company}});
}

void TF_NotasServico::Imprime()
{
    if (Q_Lista.IsEmpty())
        Refuse("Nenhuma nota de serviço a imprimir.");
    // Kept as a value because the Reopen below replaces the rows, and Locate needs the key to
    // return to the same invoice.
    const Variant escolhida = Q_Lista["SEQUENCIAL_NOTA_SAIDA"].Value();
    Documento.Notas.Close();
    Documento.Notas.Param("SEQUENCIAL_NOTA_SAIDA") = escolhida;
    Host::Current().Varnok.Call("ex_impressao_nota_saida_avulsa_servico_Dellows", Documento, RDprint);
    Q_Lista.Reopen({{"EMPRESA", Host::Current().Login().company}});
    Q_Lista.Locate({{"SEQUENCIAL_NOTA_SAIDA", escolhida}});
}

void TF_NotasServico::AbreNFSe()
{
    if (Q_Lista.IsEmpty())
        Refuse("Nenhuma nota de serviço selecionada.");
    if (Q_Lista["ID_NOTA_FISCAL"].IsNull())
        Refuse("A nota de serviço escolhida não tem NFS-e.");
    // The old key goes before the new one is written, so a choice from an earlier opening does not
    // remain beside it.
    ExecSQL(sql::LimpaChave, {{"CHAVE", TConsoleTransporte::ChaveNFSe}});
    ExecSQL(sql::GravaChave, {{"CHAVE", TConsoleTransporte::ChaveNFSe}, {"NUMERO", Q_Lista["ID_NOTA_FISCAL"].Value()}});
    TConsoleTransporte abertura{TConsoleTransporte::NFSe, static_cast<int>(Host::Current().Login().company)};
    // The list follows what the console changes by itself.
    Host::Current().Varnok.Call("ex_gerenciar_transporte", abertura);
}

/*
 * Places the controls of the bank list, the bank detail, the bar-code type, its pieces and the
 * copy dialog. Each Arrange only arranges controls that its class already owns and gives the grids
 * their columns; it reads no data and binds no events. A grid column is tied to its dataset by
 * field name, so renaming a field in a query means changing it here too.
 */
#include "finance/bancos/U_Banco.h"
#include "finance/bancos/U_Banco_Detalhe.h"
#include "finance/bancos/U_TipoCodBar.h"

#include "platform/ui/Layout.h"

void TF_Banco::Arrange()
{
    SetSize(90, 20);
    SetBody(DBGrid1);
    DBGrid1.SetColumns({
        {"CODIGO_BANCO", "Código"},
        {"NOME", "Nome", Col::Width{40}},
        {"HOME_PAGE", "Home Page", Col::Width{35}},
    });
}

void TF_Banco_Detalhe::Arrange()
{
    // The bank's code, name and page stand above the tabs rather than in one of them, so they stay
    // in view whichever tab is open.
    SetBody(Column{
        Form{
            {"Banco", Row{DBE_Banco, DBCK_Correspondente, Stretch}},
            {"Nome", DBE_Nome},
            {"Página Web", DBE_HomePage},
        },
        Tabs{PageControl1,
             Page{TabPagamento,
                  Form{
                      {"Gera Remessa", DBE_GeraRemessa},
                      {"Processa Retorno", DBE_ProcessaRetorno},
                      {"Leiaute", DBCB_Leiaute, "Codigo ISPB", DBE_CodigoIspb},
                      {"Versão Layout Arquivo", DBE_VersaoLeiaute, "Densidade Gravação Remessa", DBE_Densidade},
                      {"Número Inícial Remessa", DBE_NumeroInicial},
                  }},
             // The buttons lie where their items are printed on the cheque.
             Page{TabCheque,
                  Form{
                      {"Quantidade Linhas", DBE_QuantidadeLinhas, "Largura", DBE_Largura},
                      {"Digito Impressora", DBE_DigitoImpressora, "Quantidade Cheques", DBE_QuantidadeCheques},
                  },
                  Group{"Cheque", Row{Stretch, B_Valor}, Row{B_Extenso1, Stretch}, Row{B_Extenso2, Stretch},
                        Row{B_Nominal, Stretch}, Row{Stretch, B_Data, B_Ano}, Row{B_Vencimento, Stretch}}},
             Page{TabTipoCodBar, Row{Column{DBG_TipoCodBar, Row{L_CorPadrao, L_Padrao, Stretch}},
                                     Column{B_AdicionaTipo, B_ModificaTipo, B_ExcluiTipo, B_CopiaTipo, Stretch}}},
             Page{TabExtrato,
                  Row{DBG_HistConcBanco, Column{B_AdicionaHistorico, B_ModificaHistorico, B_ExcluiHistorico, Stretch}}},
             Page{TabProdutos, Row{DBG_ProdutoFinanceiro, Column{B_AdicionaProduto, B_ExcluiProduto, Stretch}}}},
    });
    DBG_TipoCodBar.SetColumns({
        {"ID_TIPO_CODBAR", "Código"},
        {"DESCRICAO", "Descrição", Col::Width{40}},
    });
    // Two columns share the title "Descrição"; each must stay right after its code, since only the
    // position tells the credit description from the debit one. The search mode is shown through
    // DESCRICAO_FORMA_BUSCA, while the history dialog edits FORMA_BUSCA_HIST_BANCARIO as 0 or 1.
    DBG_HistConcBanco.SetColumns({
        {"HISTORICO_CORRESPONDENTE", "Descrição Extrato", Col::Width{30}},
        {"CODIGO_HISTORICO_BANCARIO", "Histórico Crédito"},
        {"DESC_HIST_CRE", "Descrição", Col::Width{25}},
        {"CODIGO_HISTORICO_BANCARIO_DEB", "Histórico Débito"},
        {"DESC_HIST_DEB", "Descrição", Col::Width{25}},
        {"DESCRICAO_FORMA_BUSCA", "Forma Busca"},
        {"DESCRICAO_ATUALIZA_EXTRATO", "Atualiza Extrato"},
    });
    DBG_ProdutoFinanceiro.SetColumns({
        {"ID_PRODUTO_FINANCEIRO", "Código"},
        {"DESCRICAO", "Descrição", Col::Width{40}},
    });
}

void TF_TipoCodBar::Arrange()
{
    // The type's code is a text display, not an edit, so it cannot be typed here.
    SetBody(Column{
        Form{
            {"Código", T_Codigo},
            {"Descrição", Row{DBE_Descricao, DBCK_Padrao}},
        },
        Row{DBG_Config_Boleto, Column{B_Adiciona, B_Modifica, B_Exclui, Stretch}},
    });
    // Pieces are grouped by the text of their kind, and that column is hidden because the group
    // already shows it. TF_TipoCodBar::FormShow expands the groups after loading them.
    DBG_Config_Boleto.SetColumns({
        {"DESCRICAO_TIPO", "Tipo", Col::GroupBy, Col::Hidden},
        {"ORDEM", "Ordem"},
        {"NOME_CAMPO", "Campo", Col::Width{28}},
        {"DESCRICAO", "Descrição Campo", Col::Width{30}},
        {"POSICAO", "Posição"},
        {"TAMANHO", "Tamanho"},
    });
}

void TF_Config_Boleto::Arrange()
{
    // The radio group has no label in the form because it carries its own title.
    SetBody(Form{
        {"Ordem", DBE_Ordem},
        {"Campo", Row{DBE_Campo, B_Campo}},
        {"Descrição", DBE_Descricao},
        {"Posição", DBE_Posicao, "Tamanho", DBE_Tamanho},
        {"", DBRG_Tipo},
    });
}

void TF_Copia_Config_Boleto::Arrange()
{
    // The origin appears in labels only; the destination bank is the one value the user enters.
    SetBody(Form{
        {"Banco Origem", L_BancoOrigem},
        {"Tipo CodBar", L_TipoCodBarOrigem},
        {"Banco Destino", Row{E_BancoDestino, B_BancoDestino, L_NomeBancoDestino}},
    });
}

// The sales road by the keyboard alone: the host's menu by Alt and a letter, fields and buttons by Tab, Enter and the
// buttons' own letters. Every control that Tab stops at must be one that the user can see and use, with its focus
// shown.
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.h"

#include "platform/core/Event.h"
#include "platform/ui/Application.h"
#include "platform/ui/ClassName.h"
#include "testing/GridTexts.h"
#include "testing/HostTest.h"
#include "testing/RecordingDesktop.h"
#include "testing/Teclado.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

namespace {

using Detalhe = TF_DigitacaoPedidoDetalhe;
using Item = TF_DigitacaoPedidoDetalheProduto;
using Carregamento = TF_AdicionaPedidoRomaneioCarregamento;

class CaminhoTeclado : public HostTest, protected Teclado {
protected:
    CaminhoTeclado() : Teclado(user) {}

    /// What would reach a viewer or the printer.
    RecordingDesktop desktop;
    Temporarily<Desktop*> troca{Desktop::Current, &desktop};

    void Enter() { user.Press(Qt::Key_Return); }
    void Tab() { user.Press(Qt::Key_Tab); }
    void Digita(const QString& texto) { user.Type(texto); }

    /// The host's menu and its item, by the letters that their captions underline.
    void Menu(const QString& area, const QString& item)
    {
        const auto letra = [](const QList<QAction*>& acoes, const QString& texto) {
            for (const QAction* acao : acoes)
                if (QString(acao->text()).remove('&') == texto && acao->text().contains('&'))
                    return static_cast<Qt::Key>(acao->text()[acao->text().indexOf('&') + 1].toUpper().unicode());
            ADD_FAILURE() << "No menu entry with a letter reads " << texto.toStdString();
            return Qt::Key_unknown;
        };
        user.Focus(*window);
        const QMenuBar& barra = *window->Widget()->findChild<QMenuBar*>();
        user.Press(letra(barra.actions(), area), Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        user.Press(letra(QApplication::activePopupWidget()->actions(), item));
    }

    /// Moves by the arrows to the first row with that value.
    void LinhaAte(TDBGrid& grade, const QString& campo, const Variant& valor)
    {
        user.Press(Qt::Key_Home);
        for (int linha = 0; !((*grade.DataSet())[campo].Value() == valor); ++linha) {
            if (linha > grade.DataSet()->RecordCount()) {
                ADD_FAILURE() << "No row of the grid holds " << valor.AsString().toStdString();
                return;
            }
            user.Press(Qt::Key_Down);
        }
    }

    /// Moves by the arrows to the column of that field, from the first.
    void ColunaAte(TDBGrid& grade, const QString& campo)
    {
        for (int vez = 0; vez < 40; ++vez)
            user.Press(Qt::Key_Left);
        for (int coluna = 0; grade.FocusedColumn() && grade.FocusedColumn()->FieldName() != campo; ++coluna) {
            if (coluna > 40) {
                ADD_FAILURE() << "The grid has no column " << campo.toStdString();
                return;
            }
            user.Press(Qt::Key_Right);
        }
    }
};

} // namespace

TEST_F(CaminhoTeclado, AnOrderGoesFromTypingToSettlementWithTheKeyboardAlone)
{
    Variant pedido, romaneio;
    user.ExpectModal<TF_DigitacaoPedido>([&](TF_DigitacaoPedido& lista) {
        Volta(lista);
        user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
            // The agent and the customer; the customer proposes the rest of the header, and the focus goes to the
            // first field still to be accepted.
            EXPECT_TRUE(detalhe.DBEdit1.Focused());
            Digita("201\t104\t");
            EXPECT_TRUE(detalhe.DBEdit6.Focused()) << Descreve(Foco()).toStdString();
            Tab();
            EXPECT_TRUE(detalhe.DBEdit11.Focused()) << Descreve(Foco()).toStdString();
            user.ExpectModal<Item>([&](Item& item) {
                EXPECT_TRUE(item.Codigo_Produto.Focused()) << Descreve(Foco()).toStdString();
                // Leaving the price stores the line and starts the next; Enter on an empty product ends.
                for (const auto& [produto, caixas, preco] :
                     {std::tuple{"1001", "10", "62,90"}, {"1002", "5", "38,50"}}) {
                    Digita(QString(produto) + '\t');
                    TabAte(item.DBEdit2);
                    Digita(QString(caixas) + '\t');
                    EXPECT_TRUE(item.DBEdit3.Focused()) << Descreve(Foco()).toStdString();
                    Digita(QString(preco) + '\t');
                    EXPECT_TRUE(item.Codigo_Produto.Focused()) << Descreve(Foco()).toStdString();
                    EXPECT_TRUE(item.Codigo_Produto.Text().isEmpty());
                }
                Enter();
            });
            Digita("1\t");
            pedido = detalhe.MainTable["SEQUENCIAL_PEDIDO"].Value();
            EXPECT_EQ(detalhe.Q_Item_Pedido.RecordCount(), 2);
            user.Press(Qt::Key_F9); // "&Fechar" shares its letter with the tab "&Fretes"
            EXPECT_EQ(detalhe.MainTable["SITUACAO"].AsString(), "A");
            // The closed header's fields no longer take the focus; it goes on to a control that shows it.
            ASSERT_TRUE(Foco());
            EXPECT_TRUE(Foco()->TabStop && Foco()->CanFocus()) << Descreve(Foco()).toStdString();
            EXPECT_TRUE(Foco()->FocusWidget()->hasFocus()) << Descreve(Foco()).toStdString();
            EXPECT_EQ(detalhe.txtValorTotal.Text(), "17.392,50")
                << "10 boxes of 20 kg at 62,90 and 5 of 25 kg at 38,50";
            Alt('s');
        });
        Alt('n');

        user.ExpectModal<Carregamento>([&](Carregamento& tela) {
            user.Expect("Deseja gerar um novo romaneio? ", Answer::Yes);
            Volta(tela);
            TabAte(tela.DBGrid1);
            LinhaAte(tela.DBGrid1, "SEQUENCIAL_PEDIDO", pedido);
            Enter();
            ASSERT_EQ(tela.Q_Pedido_Romaneio.RecordCount(), 1);
            romaneio = tela.Q_Pedido_Romaneio["SEQUENCIAL_ROMANEIO"].Value();
            Alt('e');
            Alt('s');
        });
        Alt('g');
        user.Close(lista);
    });
    Menu("Vendas", "Pedidos");
    ASSERT_FALSE(romaneio.IsNull());

    // Invoicing, and the invoice as it would print.
    user.ExpectModal<TF_Faturamento>([&](TF_Faturamento& tela) {
        Volta(tela);
        TabAte(tela.GridRomaneio);
        LinhaAte(tela.GridRomaneio, "SEQUENCIAL_ROMANEIO", romaneio);
        user.Expect("Confirma o faturamento do romaneio " + romaneio.AsString() + "?", Answer::Yes);
        user.Expect("Faturamento concluído!");
        Alt('f');
        user.ExpectModal<TF_Nota_Faturada>([&](TF_Nota_Faturada& notas) {
            EXPECT_TRUE(notas.DBGrid1.Focused());
            LinhaAte(notas.DBGrid1, "SEQUENCIAL_PEDIDO", pedido);
            // This machine has no printer, so the invoice is shown as the page that it would print, and saved as
            // PDF from there, which numbers it as a print does.
            prints.Installed.clear();
            prints.SavesFromPreview = true;
            prints.Confirm();
            user.Press(Qt::Key_F9);
            user.Press(Qt::Key_Escape);
        });
        Alt('n');
        user.Close(tela);
    });
    Menu("Vendas", "Faturamento");
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().Job.Pages.at(0).Contains("17.392,50")) << prints.Last().Text().toStdString();

    // The authority authorises the NF-e before a boleto may be printed.
    const Variant nota = SelectValue(
        "SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}});
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA = :N", {{"N", nota}});
    const Variant titulo = SelectValue(
        "SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :N",
        {{"N", nota}});
    ASSERT_FALSE(titulo.IsNull());
    // The sample company numbers instalments with its separator "-" and its form "00".
    const QString numero =
        SelectValue("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N", {{"N", nota}})
            .AsString() +
        "-01";

    user.ExpectModal<TF_Titulo_Receber_Novo>([&](TF_Titulo_Receber_Novo& lista) {
        Volta(lista);
        Alt('p');
        TabAte(lista.grd_TituloReceber);
        LinhaAte(lista.grd_TituloReceber, "CHAVE", titulo);
        EXPECT_TRUE(ColumnTexts(lista.grd_TituloReceber, "NUMERO_TITULO").contains(numero)) << numero.toStdString();
        ColunaAte(lista.grd_TituloReceber, "check");
        user.Press(Qt::Key_Space);
        user.Screenshot(lista, "CaminhoTeclado_titulos");
        user.Expect("Confirma a geração do boleto do Título selecionado?", Answer::Yes);
        user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& dialogo) {
            TabAte(dialogo.mmJustificativa);
            Digita("Boleto da nota do pedido " + pedido.AsString());
            user.Screenshot(dialogo, "CaminhoTeclado_boleto");
            Alt('v');
        });
        Alt('b');
        Alt('s');
    });
    Menu("Financeiro", "Títulos a receber");
    EXPECT_EQ(desktop.pedidos.size(), 1);
    EXPECT_EQ(
        SelectValue("SELECT VALOR_BOLETO FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :N",
                    {{"N", titulo}})
            .AsFloat(),
        17392.5);

    // The bank credits the boleto in full.
    user.ExpectModal<TF_Recebimento_Titulo>([&](TF_Recebimento_Titulo& tela) {
        Volta(tela);
        TabAte(tela.Edit1);
        Digita(titulo.AsString() + '\t');
        TabAte(tela.Edit3);
        Digita("1\t");
        TabAte(tela.DBGrid3);
        LinhaAte(tela.DBGrid3, "SEQUENCIAL_TITULO_RECEBER", titulo);
        EXPECT_EQ(ColumnTexts(tela.DBGrid3, "NUMERO_TITULO"), QStringList{numero});
        user.ExpectModal<TF_Recebimento_Titulo_Banco>([&](TF_Recebimento_Titulo_Banco& banco) {
            EXPECT_TRUE(banco.Edit3.Focused()) << "the account";
            EXPECT_EQ(banco.Label_Total.Caption(), "17.392,50");
            user.Screenshot(banco, "CaminhoTeclado_banco");
            Alt('o');
        });
        Alt('b');
        user.Screenshot(tela, "CaminhoTeclado_liquidacao");
        Alt('s');
    });
    Menu("Financeiro", "Liquidação de títulos");
    EXPECT_EQ(SelectValue("SELECT VALOR_LIQUIDO FROM TALVO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :N",
                          {{"N", titulo}})
                  .AsFloat(),
              17392.5);
    EXPECT_FALSE(SelectValue("SELECT DATA_BAIXA FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :N",
                             {{"N", titulo}})
                     .IsNull());
}

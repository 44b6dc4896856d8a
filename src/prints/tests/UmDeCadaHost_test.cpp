// One print of every kind that the libraries export, each reached the way a user reaches it from the host's screens,
// on a machine with no printer: each must come to the preview, and its PDF must read back with what it prints.
#include "finance/collection/cheques/U_Impressao_Cheque_Dialogos.h"
#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "host/devolucao/U_DevolucoesClientes.h"
#include "host/notas/U_NotasAvulsas.h"
#include "host/notas/U_NotasServico.h"
#include "logistics/fretes/U_Fretes_CTRC.h"
#include "platform/core/Event.h"
#include "platform/core/IniFile.h"
#include "prints/documentos/U_ImprimeDocumento.h"
#include "prints/documentos/U_LayoutNotaFiscal.h"
#include "prints/documentos/U_LayoutNotaFiscalDetalhe.h"
#include "prints/tests/NotasFaturadasHost.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/print/U_DigitacaoPedidoParametroRelatorio.h"
#include "testing/BareDesktop.h"
#include "testing/HostTest.h"
#include "testing/Pdf.h"

namespace {

// Declared ahead because Tipo's callable takes the fixture, while the fixture takes Tipo as its
// parameter.
class UmDeCada;

// One row of the tables below. The print is held as a callable because the rows are built before
// any fixture exists; the test body hands it the fixture of the running test.
struct Tipo {
    // Becomes the last part of the GoogleTest name, so it may hold only ASCII letters, digits and
    // underscores and must not repeat within one instantiation. It also goes into the names of the
    // saved pictures.
    const char* nome;
    // Takes a lambda, or a pointer to a member function without parameters, which std::function
    // then calls on the fixture.
    std::function<void(UmDeCada&)> imprime;
    QStringList textos;        ///< what the saved PDF must read
    QString nomeProposto = {}; ///< what the first preview proposes to save it as, where it is worth checking
};

// Each print method sets up its data, registers the answers to the dialogs it will meet, and only
// then clicks the button that opens them. The click runs the print, and what it produced is left
// in prints.Outputs for the test body to check.
class UmDeCada : public NotasFaturadasHost<HostTest>, public testing::WithParamInterface<Tipo> {
public:
    BareDesktop mesa;
    // Declared after mesa because members are destroyed in reverse order: mesa must still exist
    // for as long as this one points Desktop::Current at it.
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};

    UmDeCada()
    {
        // With no printer installed, a dialog can go on only through its preview or through a port
        // it already has, which is what Visualiza and VisualizaCada check.
        prints.Installed.clear();
        Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
    }
    // NotaAvulsa, NotaAvulsaPlanta3 and NotaDevolucao write these two settings. They are cleared
    // after each test so that the edition chosen by one does not carry over to the next.
    ~UmDeCada() override
    {
        WriteSetting("NotasAvulsas", "Impressao", "");
        WriteSetting("DevolucoesClientes", "Impressao", "");
    }

    /// The next print dialog, answered as a user without a printer can: by asking for the preview.
    void Visualiza(int vezes = 1)
    {
        // Registers one answer for each expected dialog, so the caller has to know how many will
        // come; 0 registers none.
        for (int i = 0; i < vezes; ++i)
            prints.Confirm([](PrintQuestion& question) {
                // EXPECT_TRUE records the failure and goes on, so the preview is still asked for
                // and the print runs to its end.
                EXPECT_TRUE(question.OffersPreview || !question.Port.isEmpty())
                    << "Without a printer \"" << question.Caption.toStdString() << "\" cannot be confirmed";
                question.Preview = true;
            });
    }

    /// Every further print dialog answered as Visualiza does, however many the edition asks.
    void VisualizaCada()
    {
        // A single standing answer is assigned here instead of a counted series, so the caller
        // need not know how many dialogs an edition opens.
        prints.AnswersEach = [](PrintQuestion& question) {
            EXPECT_TRUE(question.OffersPreview || !question.Port.isEmpty())
                << "Without a printer \"" << question.Caption.toStdString() << "\" cannot be confirmed";
            question.Preview = true;
        };
    }

    // Prints order 7's invoice from the list of invoices. The default export serves the first
    // table, and the rows of the second pass their own.
    void NotaSaida(const QString& exportacao = "ex_ImpressaoNotaSaidaLowmoor")
    {
        PreparaRomaneio(*this);
        // The export is stored before the screen opens, so the print button finds the edition
        // under test already configured.
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = :E", {{"E", exportacao}});
        // The test for Orlesca ignores case because its exports are spelt both ways:
        // "ex_impressao_nota_saida_orlesca" and "ex_ImpressaoNotaSaidaOrlescaNovo" must both
        // match.
        NotasFaturadas([&](TF_Nota_Faturada& notas) {
            // The Orlesca forms print the invoices of the companies outside refrigeration.
            if (exportacao.contains("orlesca", Qt::CaseInsensitive))
                Sql("UPDATE TALVO_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME'");
            // The answer must be in place before the last click, since the print dialogs open
            // while that click is being handled.
            VisualizaCada();
            user.PickRows(notas.DBGrid1, {{"NUMERO_PEDIDO", 7}});
            user.Click(notas.b_imprime_nota);
        });
    }

    /// Order 7's invoice has two titles; a form of one document a title asks once for each.
    void Duplicata(const QString& exportacao, int dialogos = -1)
    {
        PreparaRomaneio(*this);
        // The same screen as for the invoice, but the edition comes from another column and is
        // started by another button.
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_DUPLICATA = :E", {{"E", exportacao}});
        NotasFaturadas([&](TF_Nota_Faturada& notas) {
            // There is no WHERE here: every title gets situation G, not only the two of order 7.
            // It runs with the screen already open, but before the row is picked.
            Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G'");
            // The Bramwick form is for the titles kept in the company's own wallet.
            if (exportacao.endsWith("bramwick"))
                Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 3");
            user.PickRows(notas.DBGrid1, {{"NUMERO_PEDIDO", 7}});
            // The Orlesca form also asks for a value, which is answered with "3%". Like the print
            // dialogs, this question has to be expected before the click that raises it.
            if (exportacao.endsWith("orlesca"))
                user.ExpectInput("", "3%");
            // A negative count, the default, answers however many dialogs come. Otherwise exactly
            // that many answers are registered: the first table passes 2 for Orlesca, one for each
            // title of order 7, and 0 for Halvern.
            if (dialogos < 0)
                VisualizaCada();
            else
                Visualiza(dialogos);
            user.Click(notas.b_imprime_duplicata);
        });
    }

    // Prints boletos on a bank's form. The export is stored with bank 1, and the numbers are typed
    // in the dialog that the boleto button opens; unlike the invoice and the duplicate, no row of
    // the grid is picked first.
    void BoletoFormulario(const QString& exportacao = "ex_imprime_boletos_nota_saida_banco_do_brasil")
    {
        PreparaRomaneio(*this);
        Sql("UPDATE TALVO_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = :E WHERE CODIGO_BANCO = 1", {{"E", exportacao}});
        Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 8");
        // Laser boletos are turned off because the exports tried here print on the banks' forms.
        Sql("UPDATE TALVO_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 0");
        NotasFaturadas([&](TF_Nota_Faturada& notas) {
            // What to do in the dialog is registered first and runs only when b_imprime_boleto
            // opens it. Inside, the fields are filled and the preview answer is set before
            // b_imprime is clicked, and b_Sair then ends the dialog so that the outer click can
            // return.
            user.ExpectModal<TF_Nota_Faturada_Detalhe_Impressao>([&](TF_Nota_Faturada_Detalhe_Impressao& boletos) {
                user.TypeAndLeave(boletos.CurrencyEdit1, "1");
                user.TypeAndLeave(boletos.boleto_1, "1500");
                user.TypeAndLeave(boletos.boleto_2, "1500");
                VisualizaCada();
                user.Click(boletos.b_imprime);
                user.Click(boletos.b_Sair);
            });
            user.Click(notas.b_imprime_boleto);
        });
    }

    /// One row of one of the host's lists of documents, printed with its "Imprimir".
    template <class Lista>
    void DaLista(const QString& botao, const QString& coluna, const Variant& chave)
    {
        // Lista can be any form with members named Grid, B_Imprimir and B_Sair. The button's text
        // opens the list from the host, and the column and key find the row to print.
        Open<Lista>(botao, [&](Lista& form) {
            user.PickRow(form.Grid, {coluna, chave});
            VisualizaCada();
            user.Click(form.B_Imprimir);
            user.Click(form.B_Sair);
        });
    }

    // Prints standalone invoice 910. The edition comes from a setting, not from the database as
    // with the outgoing invoices.
    void NotaAvulsa(const QString& exportacao = "ex_impressao_nota_avulsa_tiller")
    {
        // Written before DaLista opens the list, so that the print button finds the edition under
        // test.
        WriteSetting("NotasAvulsas", "Impressao", exportacao);
        DaLista<TF_NotasAvulsas>("Notas avulsas", "SEQUENCIAL_NOTA_SAIDA", 910);
    }

    /// Plant 3's goods and services (912), which the Gastrum edition hands to that plant's own form.
    void NotaAvulsaPlanta3(const QString& exportacao)
    {
        // The login changes to plant 3 before the list opens, so the list and the print both run
        // under that plant.
        LoginAs("ADMIN", 3);
        WriteSetting("NotasAvulsas", "Impressao", exportacao);
        DaLista<TF_NotasAvulsas>("Notas avulsas", "SEQUENCIAL_NOTA_SAIDA", 912);
    }

    // Takes no export, so the table can name the method itself without a lambda around it.
    void NotaServico() { DaLista<TF_NotasServico>("Notas avulsas de serviço", "NOTA_SAIDA", 88); }

    // Prints customer return 1. It works as NotaAvulsa does, with a setting and a list of its own.
    void NotaDevolucao(const QString& exportacao = "ex_impressao_nota_devolucao_vespra")
    {
        WriteSetting("DevolucoesClientes", "Impressao", exportacao);
        DaLista<TF_DevolucoesClientes>("Devoluções de clientes", "ID_DEVOLUCAO_CLIENTE", 1);
    }

    /// The sample's report model (10) or office model (20) of those load lists, from "Impressão de Documentos".
    void ModeloDocumento(int modelo, bool visualiza, const QString& romaneios)
    {
        // With visualiza the form's own preview button is clicked and no print dialog is expected;
        // without it the print button is clicked and its dialog is answered with the preview.
        Open<TF_ImprimeDocumento>("Impressão de Documentos", [&](TF_ImprimeDocumento& form) {
            user.TypeAndLeave(form.edtDocumento, QString::number(modelo));
            // The model number is entered first, because the parameter fields looked up here
            // belong to the chosen model. The cast gives null if the parameter is missing or is
            // not a memo.
            auto* lista = dynamic_cast<TMemo*>(form.Parametro("SEQUENCIAL_ROMANEIO"));
            // ASSERT_NE leaves only this callback, not the test, so the checks on the outputs
            // still run afterwards.
            ASSERT_NE(lista, nullptr);
            // One load to a line: "501\n502" enters two loads, and the row that passes it expects
            // both "Romaneio 501" and "Romaneio 502" in the PDF.
            user.Type(*lista, romaneios);
            // Only the office model ends with this message, and it must be expected before the
            // click that starts the merge.
            if (modelo == 20)
                user.Expect("Processo Concluído!");
            if (!visualiza)
                Visualiza();
            user.Screenshot(form);
            user.Click(visualiza ? form.B_Visualiza : form.B_Imprime);
            user.Close(form);
        });
    }

    // Goes through three forms, one inside the other: the list, the detail of layout 50 and the
    // report generator, whose preview button gives the output.
    void LayoutNotaFiscal()
    {
        Open<TF_LayoutNotaFiscal>("Layout Nota Fiscal", [&](TF_LayoutNotaFiscal& lista) {
            // The code reads from the inside out but runs the other way: the row is picked and
            // B_Altera clicked first, then B_AbrirArquivo in the detail, then B_Visualizar in the
            // generator. Each modal is expected before the click that opens it, and each closes
            // before the one around it.
            user.ExpectModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& detalhe) {
                user.ExpectModal<TF_GeradorRelatorios>([&](TF_GeradorRelatorios& gerador) {
                    user.Click(gerador.B_Visualizar);
                    user.Close(gerador);
                });
                user.Click(detalhe.B_AbrirArquivo);
                user.Close(detalhe);
            });
            user.PickRow(lista.cxGrid1, {"ID_LAYOUT_NOTA_FISCAL", 50});
            user.Click(lista.B_Altera);
            user.Close(lista);
        });
    }

    /// Title 3's boleto from "Títulos a receber", drawn by the library as a PDF that no program of the desktop opens.
    void BoletoPdf()
    {
        Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
        Open<TF_Titulo_Receber_Novo>("Títulos a receber", [&](TF_Titulo_Receber_Novo& lista) {
            user.ClickCell(lista.grd_TituloReceber, {"CHAVE", 3}, "check");
            // The confirmation and the dialog after it are both expected before b_Boleto is
            // clicked, since that one click raises them.
            user.Expect("Confirma a geração do boleto do Título selecionado?", Answer::Yes);
            user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
                [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& dialogo) {
                    // The reason is filled in before the print button is clicked. No print dialog
                    // is answered on this path.
                    user.Type(dialogo.mmJustificativa, "Segunda via");
                    user.Click(dialogo.B_Imprime);
                });
            user.Click(lista.b_Boleto);
            user.Click(lista.B_Sair);
        });
    }

    /// Customer 105's titles 1 and 2 converted in "Liquidação de títulos" into one promissory note, printed before
    /// the conversion is saved.
    void NotaPromissoria()
    {
        // The NPR kind of title is added before the screen opens, so that it is there when the
        // conversion is printed.
        Sql("INSERT INTO TALVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) "
            "VALUES (9, 'NPR', 'Nota Promissória Rural')");
        Open<TF_Recebimento_Titulo>("Liquidação de títulos", [&](TF_Recebimento_Titulo& tela) {
            // Each number is typed and left in the same field, so the titles are brought in one
            // after the other before both rows are picked below.
            for (const char* chave : {"1", "2"})
                user.TypeAndLeave(tela.Edit1, chave);
            user.TypeAndLeave(tela.Edit3, "6");
            user.PickRows(tela.DBGrid3, {{"SEQUENCIAL_TITULO_RECEBER", 1}, {"SEQUENCIAL_TITULO_RECEBER", 2}});
            // Nested as in LayoutNotaFiscal: b_baixar opens the conversion, and b_adiciona opens
            // the detail of the new title inside it.
            user.ExpectModal<TF_Recebimento_Titulo_Conversao>([&](TF_Recebimento_Titulo_Conversao& conversao) {
                user.ExpectModal<TF_Recebimento_Titulo_Conversao_Detalhe>(
                    [&](TF_Recebimento_Titulo_Conversao_Detalhe& destino) {
                        // Counted from today, so the due date lies ahead whenever the test runs.
                        user.TypeAndLeave(destino.E_VencimentoOriginal, DateToStr(Today() + 10));
                        user.Click(destino.B_Grava);
                    });
                // The order matters: the new title must have been added before there is a note to
                // print, and B_Cancela comes last so that the conversion is left unsaved.
                user.Click(conversao.b_adiciona);
                user.Click(conversao.B_Imprime);
                user.Click(conversao.B_Cancela);
            });
            user.Click(tela.b_baixar);
            user.Close(tela);
        });
    }

    /// A pending freight bill of customer 104's invoice, from "Conhecimentos de frete (CTRC)".
    void ConhecimentoFrete()
    {
        // The texts that the table expects come from this row: number 9701 reads as "009701",
        // padded to six digits, the total 273.69 as "273,69", and the kind of volume as "CAIXAS".
        // Changing a value here means changing it there.
        Sql("INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, DATA_EMISSAO, "
            "SITUACAO, LIBERADO, QUEMPAGA, ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, ID_CIDADE_COLETA, "
            "ID_CIDADE_ENTREGA, ID_NATUREZA_CARGA, PESO_FRETE, VALOR_TOTAL, ESPECIE, QTDE_VOLUMES) VALUES (9701, 1, "
            "9701, '1', TRUNC(SYSDATE), 'P', 0, 0, 5001, 5104, 1, 2, 1, 1520.5, 273.69, 'CAIXAS', 48)");
        Open<TF_Fretes_CTRC>("Conhecimentos de frete (CTRC)", [&](TF_Fretes_CTRC& lista) {
            user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 9701});
            // The list's own preview button is used, so no print dialog has to be answered.
            user.Click(lista.B_Visualiza);
            user.Close(lista);
        });
    }

    /// Order 1 from "Pedidos", printed through the list's print dialog, which asks the printer itself.
    void Pedido()
    {
        Open<TF_DigitacaoPedido>("Pedidos", [&](TF_DigitacaoPedido& lista) {
            // The search is run before the row is picked, so that order 1 is in the grid.
            user.Click(lista.B_Localiza);
            user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 1});
            user.ExpectModal<TF_DigitacaoPedidoParametroRelatorio>([&](TF_DigitacaoPedidoParametroRelatorio& dialogo) {
                // Registered inside the parameter dialog, just before the click on B_Imprime that
                // brings up the print dialog.
                Visualiza();
                user.Click(dialogo.B_Imprime);
                user.Close(dialogo);
            });
            user.Click(lista.B_Print);
            user.Close(lista);
        });
    }

    // Prints the cheques, their backs, their copies and the list of cheques issued, all from one
    // click on B_Print.
    void Cheque()
    {
        Open<TF_Impressao_Cheque_Pellaston>("Impressão de cheques", [&](TF_Impressao_Cheque_Pellaston& tela) {
            user.TypeAndLeave(tela.AdrockSpinEdit1, "1");
            user.Click(tela.b_executa);
            // Two print dialogs are answered although four questions get a Yes, so these parts do
            // not each ask for a printer.
            Visualiza(2);
            // The questions are expected in the order in which the screen raises them, with the
            // number of the copies asked between the third and the fourth.
            user.Expect("Deseja imprimir o(s) cheque(s) ?", Answer::Yes);
            user.Expect("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?", Answer::Yes);
            user.Expect("Deseja imprimir a(s) cópia(s) de cheque(s) ?", Answer::Yes);
            user.ExpectModal<TF_Impressao_Cheque_Pellaston_Numero>([&](TF_Impressao_Cheque_Pellaston_Numero& numero) {
                // This number comes back in the print: the table expects "Copia: 7/1".
                user.Type(numero.AdrockSpinEdit1, "7");
                user.Click(numero.B_OK);
            });
            user.Expect("Deseja imprimir a relação de cheques emitidos ?", Answer::Yes);
            user.Click(tela.B_Print);
            user.Close(tela);
        });
    }
};

// The one test body for both tables. It runs the row's print, checks how each output was shown,
// gathers the text of them all and looks there for what the row expects.
TEST_P(UmDeCada, ComesToThePreviewWithoutAPrinterAndReadsBackFromItsPdf)
{
    GetParam().imprime(*this);

    // ASSERT stops the test here when nothing was printed; the last check reads Outputs[0], which
    // must then exist.
    ASSERT_FALSE(prints.Outputs.empty()) << "nothing was shown";
    // Gathers the text of all the outputs, so an expected text may stand in any of them. The forms
    // of one document a title need this, as each title can be an output of its own.
    QString lido;
    for (size_t i = 0; i < prints.Outputs.size(); ++i) {
        const PrintCapture::Output& saida = prints.Outputs[i];
        // These are EXPECTs, so a failure in one output does not hide those of the outputs after
        // it.
        EXPECT_TRUE(saida.Previewed) << "output " << i << " went to a printer that is not there";
        EXPECT_TRUE(saida.Raw.isEmpty()) << "output " << i << " went to the printer as bytes: " << saida.Caption;
        // "Documento.pdf" is taken as the general name that says nothing of the document, so a
        // print that proposes it fails.
        EXPECT_NE(saida.SavedName, "Documento.pdf") << "output " << i << " proposes no name of its own to save it";
        // A PDF that the preview shows is saved as it is; any other document as the preview draws it.
        if (saida.File.isEmpty() && saida.Document.Pages.empty())
            continue;
        // An output with neither a file nor pages has been skipped by now: it adds no text, though
        // the checks above still apply to it.
        const PdfReader pdf = saida.File.isEmpty() ? PdfReader(saida.Document) : PdfReader::FromFile(saida.File);
        // The index keeps the outputs of one print apart: the first of NotaSaida is saved as
        // "UmDeCada_NotaSaida_0".
        pdf.SavePictures(QString("UmDeCada_%1_%2").arg(GetParam().nome).arg(i));
        lido += pdf.Text();
    }
    // The match is by exact characters, so amounts in the tables are written as printed, with a
    // point for thousands and a comma for decimals.
    for (const QString& texto : GetParam().textos)
        EXPECT_TRUE(lido.contains(texto)) << texto.toStdString() << " not in:\n" << lido.toStdString();
    // Only the first output's name is compared, and only for rows that give one.
    if (!GetParam().nomeProposto.isEmpty())
        EXPECT_EQ(prints.Outputs[0].SavedName, GetParam().nomeProposto);
}

// A lambda stands where the method takes arguments, even if they have defaults, because a pointer
// to a member function does not carry default arguments. Methods without parameters are named
// directly.
const Tipo Tipos[] = {
    {"NotaSaida", [](UmDeCada& t) { t.NotaSaida(); }, {"001521"}},
    {"DuplicataOrlesca", [](UmDeCada& t) { t.Duplicata("ex_impressao_duplicata_orlesca", 2); }, {"7-01"}},
    {"DuplicataHalvern", [](UmDeCada& t) { t.Duplicata("ex_impressao_duplicata_halvern", 0); }, {"7-01"}},
    {"BoletoFormulario", [](UmDeCada& t) { t.BoletoFormulario(); }, {"1.500"}},
    {"NotaAvulsa", [](UmDeCada& t) { t.NotaAvulsa(); }, {"001521"}},
    {"NotaServico", &UmDeCada::NotaServico, {"LOCACAO DE CAMARA FRIA"}},
    {"NotaDevolucao", [](UmDeCada& t) { t.NotaDevolucao(); }, {"ENTRADA DEVOLUCAO REFERENTE A:"}},
    {"ModeloRelatorio",
     [](UmDeCada& t) { t.ModeloDocumento(10, false, "501\n502"); },
     {"Romaneio 501", "Romaneio 502"}},
    // Office models: neither the desktop nor a printer takes the merged copy, so the suite's PDF of it is shown.
    // A merged copy is offered under its model's name, not its scratch file's ("declaracao_carregamento.odt0.odt").
    {"ModeloEscritorio",
     [](UmDeCada& t) { t.ModeloDocumento(20, true, "501"); },
     {"romaneio 501"},
     "declaracao_carregamento.pdf"},
    {"ModeloEscritorioImpresso",
     [](UmDeCada& t) { t.ModeloDocumento(20, false, "502"); },
     {"romaneio 502"},
     "declaracao_carregamento.pdf"},
    {"LayoutNotaFiscal", &UmDeCada::LayoutNotaFiscal, {"Total da nota:"}},
    {"BoletoPdf", &UmDeCada::BoletoPdf, {"7.480,00", "CASA DE CARNES TRÊS IRMÃOS LTDA"}},
    {"NotaPromissoria", &UmDeCada::NotaPromissoria, {"8.350,50"}},
    {"ConhecimentoFrete", &UmDeCada::ConhecimentoFrete, {"009701", "CAIXAS", "273,69"}},
    {"Pedido", &UmDeCada::Pedido, {"Pedidos de Venda", "Número Pedido: 1"}},
    {"Cheque", &UmDeCada::Cheque, {"3.500,00", "Relação Cheques Emitidos", "Copia: 7/1"}},
};

INSTANTIATE_TEST_SUITE_P(Host, UmDeCada, testing::ValuesIn(Tipos),
                         [](const testing::TestParamInfo<Tipo>& info) { return std::string(info.param.nome); });

/// Each further edition of the families above, reached the same way with its export: the outgoing invoices, the
/// standalone and return invoices, the duplicates and the boletos on the banks' forms.
struct Edicao {
    const char* nome;
    // Called with the fixture and the export, so it can hold a member function that takes one
    // QString or a free function such as DuplicataDe.
    std::function<void(UmDeCada&, const QString&)> imprime;
    const char* exportacao;
    QStringList textos;
};

// Turns editions into rows of the first table's type, so that the same test body serves both. The
// proposed name stays empty, so it is not compared for these rows.
std::vector<Tipo> EdicoesComoTipos(std::initializer_list<Edicao> edicoes)
{
    std::vector<Tipo> tipos;
    // The lambda captures a copy of the edition. The initializer list is gone once the table is
    // built, while the rows are called much later, so a captured reference would dangle.
    for (const Edicao& e : edicoes)
        tipos.push_back({e.nome, [e](UmDeCada& t) { e.imprime(t, e.exportacao); }, e.textos});
    return tipos;
}

// Duplicata has a second parameter, whose default is lost through a member pointer. This wrapper
// keeps the default and so answers however many dialogs an edition opens.
void DuplicataDe(UmDeCada& t, const QString& exportacao)
{
    t.Duplicata(exportacao);
}

// Within a family the editions print the same document, so they mostly expect the same amount. The
// figures agree with each other: order 7's invoice of 13.084,66 is split into two titles of
// 6.542,33, which is what the duplicates look for. Only the plant 3 row differs in its family,
// since it prints invoice 912.
const std::vector<Tipo> Edicoes = EdicoesComoTipos({
    {"NotaSaidaTiller", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_tiller", {"13.084,66"}},
    {"NotaSaidaTillerNorte", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_tillernorte", {"13.084,66"}},
    {"NotaSaidaOstrel", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_ostrel", {"13.084,66"}},
    {"NotaSaidaFeldis", &UmDeCada::NotaSaida, "ex_ImpressaoNotaSaidaFeldis", {"13.084,66"}},
    {"NotaSaidaBramwick", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_bramwick", {"13.084,66"}},
    {"NotaSaidaVespraQuarnby", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_vespra_quarnby", {"13.084,66"}},
    {"NotaSaidaVespraSelwyn", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_vespra_selwyn", {"13.084,66"}},
    {"NotaSaidaVespra", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_vespra", {"13.084,66"}},
    {"NotaSaidaVespraContinuo", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_vespra_continuo", {"13.084,66"}},
    {"NotaSaidaCalder", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_calder", {"13.084,66"}},
    {"NotaSaidaVespraTuvell", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_vespra_tuvell", {"13.084,66"}},
    {"NotaSaidaOrlesca", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_orlesca", {"13.084,66"}},
    {"NotaSaidaOrlescaNovo", &UmDeCada::NotaSaida, "ex_ImpressaoNotaSaidaOrlescaNovo", {"13.084,66"}},
    {"NotaSaidaDunmere", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_dunmere", {"13.084,66"}},
    {"NotaSaidaDunmereCP", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_dunmerecp", {"13.084,66"}},
    {"NotaSaidaTrevane", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_trevane", {"13.084,66"}},
    {"NotaSaidaAnsbrook", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_ansbrook", {"13.084,66"}},
    {"NotaSaidaCorvale", &UmDeCada::NotaSaida, "ex_impressao_nota_saida_corvale", {"13.084,66"}},
    {"NotaAvulsaTillerNorte", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_tillernorte", {"1.423,10"}},
    {"NotaAvulsaHalvern", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_halvern", {"1.423,10"}},
    {"NotaAvulsaLowmoor", &UmDeCada::NotaAvulsa, "ex_ImpressaoNotaAvulsaLowmoor", {"1.423,10"}},
    {"NotaAvulsaVespra", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_vespra", {"1.423,10"}},
    {"NotaAvulsaVespraQuarnby", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_vespra_quarnby", {"1.423,10"}},
    {"NotaAvulsaVespraSelwyn", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_vespra_selwyn", {"1.423,10"}},
    {"NotaAvulsaVespraContinuo", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_vespra_continuo", {"1.423,10"}},
    {"NotaAvulsaVespraCalder", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_vespra_calder", {"1.423,10"}},
    {"NotaAvulsaVespraTuvell", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_vespra_tuvell", {"1.423,10"}},
    {"NotaAvulsaDellowsFenwick", &UmDeCada::NotaAvulsa, "ex_ImpressaoNotaAvulsaDellowsFenwick", {"1.423,10"}},
    {"NotaAvulsaOrlesca", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_orlesca", {"1.423,10"}},
    {"NotaAvulsaOrlescaNovo", &UmDeCada::NotaAvulsa, "ex_ImpressaoNotaAvulsaOrlescaNovo", {"1.423,10"}},
    {"NotaAvulsaTrevane", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_trevane", {"1.423,10"}},
    {"NotaAvulsaSolvane", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_solvane", {"1.423,10"}},
    {"NotaAvulsaPendry", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_pendry", {"1.423,10"}},
    {"NotaAvulsaDunmere", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_dunmere", {"1.423,10"}},
    {"NotaAvulsaDunmereCP", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_dunmerecp", {"1.423,10"}},
    {"NotaAvulsaOstrel", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_ostrel", {"1.423,10"}},
    {"NotaAvulsaFeldis", &UmDeCada::NotaAvulsa, "ex_ImpressaoNotaAvulsaFeldis", {"1.423,10"}},
    {"NotaAvulsaPelloth", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_pelloth", {"1.423,10"}},
    {"NotaAvulsaQuellin", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_quellin", {"1.423,10"}},
    {"NotaAvulsaAnsbrook", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_ansbrook", {"1.423,10"}},
    {"NotaAvulsaCorvale", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_corvale", {"1.423,10"}},
    {"NotaAvulsaTesmond", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_tesmond", {"1.423,10"}},
    {"NotaAvulsaGastrum", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_gastrum", {"1.423,10"}},
    {"NotaAvulsaMirbach", &UmDeCada::NotaAvulsa, "ex_impressao_nota_avulsa_mirbach", {"1.423,10"}},
    {"NotaAvulsaGastrumCorvin",
     &UmDeCada::NotaAvulsaPlanta3,
     "ex_impressao_nota_avulsa_gastrum",
     {"744,00", "1.500,00"}},
    {"NotaDevolucaoVespraQuarnby",
     &UmDeCada::NotaDevolucao,
     "ex_impressao_nota_devolucao_vespra_quarnby",
     {"2.095,65"}},
    {"NotaDevolucaoVespraSelwyn", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_vespra_slewyn", {"2.095,65"}},
    {"NotaDevolucaoVespraContinuo",
     &UmDeCada::NotaDevolucao,
     "ex_impressao_nota_devolucao_vespra_continuo",
     {"2.095,65"}},
    {"NotaDevolucaoVespraCalder", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_vespra_calder", {"2.095,65"}},
    {"NotaDevolucaoVespraTuvell", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_vespra_tuvell", {"2.095,65"}},
    {"NotaDevolucaoLowmoor", &UmDeCada::NotaDevolucao, "ex_ImpressaoNotaDevolucaoLowmoor", {"2.095,65"}},
    {"NotaDevolucaoOstrel", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_ostrel", {"2.095,65"}},
    {"NotaDevolucaoFeldis", &UmDeCada::NotaDevolucao, "ex_ImpressaoNotaDevolucaoFeldis", {"2.095,65"}},
    {"NotaDevolucaoMirbach", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_mirbach", {"2.095,65"}},
    {"NotaDevolucaoTillerNorte", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_tillernorte", {"2.095,65"}},
    {"NotaDevolucaoTrevane", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_trevane", {"2.095,65"}},
    {"NotaDevolucaoQuelline", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_quelline", {"2.095,65"}},
    {"NotaDevolucaoAnsbrook", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_ansbrook", {"2.095,65"}},
    {"NotaDevolucaoCorvale", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_corvale", {"2.095,65"}},
    {"NotaDevolucaoOrlesca", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_orlesca", {"2.095,65"}},
    {"NotaDevolucaoOrlescaNovo", &UmDeCada::NotaDevolucao, "ex_ImpressaoNotaDevolucaoOrlescaNovo", {"2.095,65"}},
    {"NotaDevolucaoDunmere", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_dunmere", {"2.095,65"}},
    {"NotaDevolucaoDunmereCP", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_dunmerecp", {"2.095,65"}},
    {"NotaDevolucaoGastrum", &UmDeCada::NotaDevolucao, "ex_impressao_nota_devolucao_gastrum", {"2.095,65"}},
    {"DuplicataBramwick", &DuplicataDe, "ex_impressao_duplicata_bramwick", {"6.542,33"}},
    {"DuplicataGastrum", &DuplicataDe, "ex_impressao_duplicata_gastrum", {"6.542,33"}},
    {"DuplicataMirbach", &DuplicataDe, "ex_impressao_duplicata_mirbach", {"6.542,33"}},
    {"BoletoBradesco", &UmDeCada::BoletoFormulario, "ex_imprime_boletos_nota_saida_bradesco", {"6.542,33"}},
    {"BoletoCredinosp", &UmDeCada::BoletoFormulario, "ex_imprime_boletos_nota_saida_credinosp", {"6.542,33"}},
    {"BoletoReal", &UmDeCada::BoletoFormulario, "ex_imprime_boletos_nota_saida_real", {"6.542,33"}},
    {"BoletoMirbach", &UmDeCada::BoletoFormulario, "ex_impressao_boleto_mirbach", {"6.542,33"}},
});

// A second instantiation under its own prefix, so the further editions can be run or left out
// apart from the first table.
INSTANTIATE_TEST_SUITE_P(Edicoes, UmDeCada, testing::ValuesIn(Edicoes),
                         [](const testing::TestParamInfo<Tipo>& info) { return std::string(info.param.nome); });

} // namespace

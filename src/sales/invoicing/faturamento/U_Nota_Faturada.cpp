/*
 * Lists the notes of one load list and starts their printing, their freight documents and other
 * output. AbreRomaniero's key, kept in romaneio, drives the queries and is used again whenever the
 * list is refreshed. Printing gathers the selected notes into shared members and a database list,
 * then calls a routine named in the configuration, which receives this form and works from that
 * state. FormShow loads the company's NF-e settings, on which printing depends.
 */
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "frame/Library.h"
#include "logistics/fretes/U_GerarFrete.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.sql.h"

using sql = U_Nota_Faturada_sql;

TF_Nota_Faturada::TF_Nota_Faturada() : TF_Single_Form5("Notas Faturadas")
{
    // Pairs each query with its SQL text; a query added to the class needs a row here, or it has
    // no text when it is opened.
    for (auto [query, text] : std::initializer_list<std::pair<TQuery*, const SqlText*>>{
             {&Q_Nota_Fiscal, &sql::Q_Nota_Fiscal},
             {&Q_Total, &sql::Q_Total},
             {&Q_Imprime_Nota, &sql::Q_Imprime_Nota},
             {&Q_Item_Nota, &sql::Q_Item_Nota},
             {&Q_Item_Nota_Frig, &sql::Q_Item_Nota_Frig},
             {&Q_Item_Nota_MetodoC, &sql::Q_Item_Nota_MetodoC},
             {&Q_Item_Nota_Orlesca, &sql::Q_Item_Nota_Orlesca},
             {&Q_Item_Nota_Ansbrook, &sql::Q_Item_Nota_Ansbrook},
             {&Q_Fatura, &sql::Q_Fatura},
             {&Q_Observacao, &sql::Q_Observacao},
             {&Q_Observacao_MetodoC, &sql::Q_Observacao_MetodoC},
             {&Q_ObservacaoMarchant, &sql::Q_ObservacaoMarchant},
             {&Q_VerificaMarchant, &sql::Q_VerificaMarchant},
             {&Q_VerificaDistribuicao, &sql::Q_VerificaDistribuicao},
             {&Q_Parametros, &sql::Q_Parametros},
             {&Q_Frete, &sql::Q_Frete},
             {&Q_PesoNota, &sql::Q_PesoNota},
             {&Q_Resumo, &sql::Q_Resumo},
             {&Q_VerificaPauta, &sql::Q_VerificaPauta},
             {&Q_VerificaReducao, &sql::Q_VerificaReducao},
             {&Q_Atualiza_Titulo, &sql::Q_Atualiza_Titulo},
             {&Q_Atualiza_NotaC, &sql::Q_Atualiza_NotaC},
             {&Q_Atualiza_Nota, &sql::Q_Atualiza_Nota},
             {&Q_VerificaFreteCTRC, &sql::Q_VerificaFreteCTRC},
             {&Q_Impressao_Duplicata, &sql::Q_Impressao_Duplicata},
             {&Q_Impressao_Duplicata_MetodoC, &sql::Q_Impressao_Duplicata_MetodoC},
             {&Q_Duplicata_Marchant, &sql::Q_Duplicata_Marchant},
             {&Q_DuplicataSemTitulo, &sql::Q_DuplicataSemTitulo},
             {&Q_Impressao_Duplicata_Gastrum, &sql::Q_Impressao_Duplicata_Gastrum},
         })
        query->SetSQL(*text);
    // The rows of Q_Item_Nota_Ansbrook and the observations of the items' ICMS groups.
    Q_Item_Nota_Geral.SetSQL(sql::Q_Item_Nota_Ansbrook);
    // The marker is replaced in the text just set, so this must follow SetSQL.
    Q_Item_Nota_Geral.ReplaceSQL("/*OBSERVACOES_GRUPO*/", sql::ObservacoesGrupoIcms);
    // Keeps the print query's text as first set, so that it can be told from or restored after
    // later changes.
    sql_impressao = Q_Imprime_Nota.SQL();

    Arrange();
    DBGrid1.SetMultiSelect(true);
    RDprint.OnCancel = {this, &TF_Nota_Faturada::RDprintCancel};
    // Names the job, and the file that its preview proposes, for what the editions print on it.
    RDPrintDup.TitulodoRelatorio = "Duplicata";
    b_imprime_nota.OnClick = {this, &TF_Nota_Faturada::b_imprime_notaClick};
    b_Exportacao_Frete.OnClick = {this, &TF_Nota_Faturada::b_Exportacao_FreteClick};
    b_imprime_duplicata.OnClick = {this, &TF_Nota_Faturada::b_imprime_duplicataClick};
    b_imprime_boleto.OnClick = {this, &TF_Nota_Faturada::b_imprime_boletoClick};
}

TF_Nota_Faturada::~TF_Nota_Faturada()
{
    // The pointer is shared by all instances. It is cleared only if it still points to this form's
    // query, so that a browser shown later keeps its own; left uncleared, it would point to a
    // destroyed object.
    if (NotasDoNavegador == &Q_Nota_Fiscal)
        NotasDoNavegador = nullptr;
}

void TF_Nota_Faturada::FormShow()
{
    // A receivable title saved while the browser is open belongs to its current invoice.
    NotasDoNavegador = &Q_Nota_Fiscal;
    auto parametros = CriaQuery(sql::ParametrosNFe, {{"EMPRESA", EmpresaAtual()}});
    utiliza_nfe = parametros["UTILIZA_NFE"].AsInteger();
    tipo_ambiente = parametros["IDENTIFICACAO_AMBIENTE_NFE"].AsInteger();
    tipo_emissor = parametros["TIPO_EMISSOR"].AsString();
    controla_formulario = LeConfiguracao("CONTROLA_FORMULARIO").AsFloat();
    TF_Single_Form5::FormShow();
    // AbreRomaneio makes this choice too, but it may run before the form is shown, when the
    // settings above are not yet loaded.
    EscolheSqlDuplicata();
}

void TF_Nota_Faturada::AbreRomaneio(const Variant& value)
{
    // Stored first, because VerificaFreteCTRC and the later button clicks read the member and not
    // the argument.
    romaneio = value;
    // Remembers the current note, so that a refresh, such as the one after printing, returns to it
    // if it is still listed.
    Variant atual = Q_Nota_Fiscal.Active() ? Q_Nota_Fiscal["SEQUENCIAL_NOTA_SAIDA"].Value() : Variant{};
    Q_Nota_Fiscal.Reopen({{"ROMANEIO", romaneio}});
    if (!atual.IsNull())
        Q_Nota_Fiscal.Locate({{"SEQUENCIAL_NOTA_SAIDA", atual}});
    Q_Total.Reopen({{"ROMANEIO", romaneio}});
    Q_Total["VALOR_TOTAL"].DisplayFormat = ",0.00";
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", EmpresaAtual()}});
    Q_VerificaMarchant.Reopen({{"SEQUENCIAL_ROMANEIO", romaneio}});
    Q_VerificaDistribuicao.Reopen({{"SEQUENCIAL_ROMANEIO", romaneio}});
    VerificaFreteCTRC();
    EscolheSqlDuplicata();
}

void TF_Nota_Faturada::VerificaFreteCTRC()
{
    Q_VerificaFreteCTRC.Reopen({{"SEQUENCIAL_ROMANEIO", romaneio}});
    // The caption is also the state that b_Exportacao_FreteClick tests: with no rows it reads
    // "CTRC" and opens the CTRC form, otherwise "Gerar CTRC" opens the freight form.
    b_Exportacao_Frete.SetCaption(Q_VerificaFreteCTRC.IsEmpty() ? "CTRC" : "Gerar CTRC");
}

void TF_Nota_Faturada::b_Exportacao_FreteClick()
{
    if (DBGrid1.SelectedCount() == 0)
        Refuse("ATENÇÃO: É necessário selecionar a(s) nota(s) !", DBGrid1, Msg::Information);
    // The company is taken from the current row, while the notes and orders come from the selected
    // ones.
    CargaFrete carga{.romaneio = romaneio,
                     .frete = SelectValue(sql::FreteRomaneio, {{"ROMANEIO", romaneio}}).AsString(),
                     .empresa = Q_Nota_Fiscal["CODIGO_EMPRESA"].Value()};
    DBGrid1.ForEachSelected([&] {
        // Both lists grow together, so the same index gives a note and its order.
        carga.notas.push_back(Q_Nota_Fiscal["SEQUENCIAL_NOTA_SAIDA"].Value());
        carga.pedidos.push_back(Q_Nota_Fiscal["SEQUENCIAL_PEDIDO"].Value());
    });
    // Runs when the method is left, even by an exception, so the caption follows whatever the
    // dialog changed.
    const Finally verifica([this] { VerificaFreteCTRC(); });
    // Compares the visible text, so a change of wording must be made here and in VerificaFreteCTRC
    // alike.
    if (b_Exportacao_Frete.Caption() == "Gerar CTRC")
        F_GerarFrete.Scoped(carga)->ShowModal();
    else
        F_Nota_Faturada_CTRC.Scoped(carga)->ShowModal();
}

void TF_Nota_Faturada::b_imprime_notaClick()
{
    // The current row must itself be among the selected, since the later steps take the company
    // from it.
    if (DBGrid1.SelectedCount() == 0 || !DBGrid1.CurrentRowSelected())
        Refuse("ATENÇÃO: É necessário selecionar a(s) nota(s) !");

    // Both places that receive notes are emptied, or those of the previous click would be printed
    // again.
    clausula_in.clear();
    LimpaClausulaIn(0);
    {
        // Walking through the selection moves the dataset; the bookmark brings it back to the row
        // that PerguntaNumeroInicial reads.
        TBookmark atual = Q_Nota_Fiscal.Bookmark();
        DBGrid1.ForEachSelected([&] {
            QString situacao = Q_Nota_Fiscal["DESCRICAO_SITUACAO"].AsString();
            // Skips only this note; the walk goes on with the next.
            if (situacao == "Cancelada" || situacao == "Denegada")
                return;
            Variant nota = Q_Nota_Fiscal["SEQUENCIAL_NOTA_SAIDA"].Value();
            QString ramo = RamoAtividadeEmpresa(Q_Nota_Fiscal["CODIGO_EMPRESA"].Value());
            // Notes of these two branches go to the database list, the others into a
            // comma-separated text: notes 5 and 7 give "5,7".
            if (ramo == "FRIG" || ramo == "SOAP")
                GravaClausulaIn(0, nota);
            else
                clausula_in += (clausula_in.isEmpty() ? "" : ",") + nota.AsString();
        });
        Q_Nota_Fiscal.GotoBookmark(atual);
    }

    // The number is asked only when form control is above 0, and it is asked even if the next test
    // then rules out printing.
    bool confirmado = controla_formulario <= 0 || PerguntaNumeroInicial();
    // With utiliza_nfe 1 and tipo_ambiente 1 nothing is printed here; the list is merely
    // refreshed.
    bool imprime = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
    if (imprime && confirmado) {
        try {
            // The configuration names the routine, so the print layout can differ by installation
            // without a change here.
            ChamaExportado(LeConfiguracao("IMPRIME_NOTA_SAIDA").AsString().trimmed(), F_Nota_Faturada);
        } catch (const ErroCarregandoDll&) {
            ShowError("Não foi possível executar a impressão da(s) nota(s)!");
            // Leaves without the refresh, as no routine ran that could have changed the notes.
            return;
        }
    }
    AbreRomaneio(romaneio);
}

bool TF_Nota_Faturada::PerguntaNumeroInicial()
{
    qint64 ultima =
        SelectValue(sql::UltimaNotaImpressa, {{"EMPRESA", Q_Nota_Fiscal["CODIGO_EMPRESA"].Value()}}).AsInteger();
    qint64 sugestao = ultima + 1;
    auto typed = AskText("Formulário Inicial", "Número da Nota", QString::number(sugestao));
    // Cancelling the question is not an error: the caller skips the printing and refreshes the
    // list.
    if (!typed)
        return false;
    bool ok = false;
    qint64 numero = typed->trimmed().toLongLong(&ok);
    if (!ok)
        Refuse("Número Inválido!");
    numero_nota_inicial = static_cast<double>(numero);
    // If the last printed note was 120, the suggested 121 is accepted at once, while 130 needs a
    // confirmation.
    if (numero == sugestao)
        return true;
    return Confirm("A última Nota de Saída impressa foi a " + QString::number(ultima) + ".\n" +
                   "Confirma a Impressão da Nota de número: " + QString::number(numero) + "?");
}

QString TF_Nota_Faturada::RetRec(const QString& Rec, int QUANT)
{
    // Pads on the left to align right: "45" with QUANT 6 gets four spaces. A longer text is
    // returned whole, the lower bound of 0 keeping the count from going negative.
    return QString(std::max<qsizetype>(0, QUANT - Rec.size()), ' ') + Rec;
}

void TF_Nota_Faturada::RDprintCancel()
{
    // Cancelling the print job ends the running print routine through an abort, not through a flag
    // it would have to test.
    Abort();
}

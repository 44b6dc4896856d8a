/*
 * Writes the XML of the marked incoming notes to files under the base folder of their company. The
 * notes screen opens the dialog, sets the period and calls AtualizaDados, which selects the
 * company, shows its folder and loads the notes. The mark buttons and the export both go over the
 * loaded rows through PercorreNotas, which puts the grid back where it was. The colours of the
 * rows come from the legend's labels, so these must be coloured before the dialog is shown.
 */
#include "purchasing/notas/U_Nota_Entrada_ExportarXml.h"

#include "frame/Controles.h"
#include "platform/core/Files.h"
#include "platform/ui/Layout.h"
#include "purchasing/notas/U_Nota_Entrada_ExportarXml.sql.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include <QRegularExpression>

using sql = U_Nota_Entrada_ExportarXml_sql;

namespace {

/// Only a key of 44 digits names a file: anything else could lead out of the base folder.
bool ChaveDeArquivo(const QString& chave)
{
    static const QRegularExpression digitos("^[0-9]{44}$");
    return digitos.match(chave).hasMatch();
}

} // namespace

TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml() : TF_DetailGrid5("Exportar XML")
{
    Q_Empresa.SetSQL(sql::Q_Empresa);
    Q_Nota_Entrada.SetSQL(sql::Q_Nota_Entrada);
    B_Grava.SetCaption("&Exportar");
    B_Grava.SetHint("Exportar XML para a Caminho configurado nos Parâmetros Fiscais");
    B_Novo.SetVisible(false);
    Novo1.SetVisible(false);
    Arrange();

    grd_NotasEntrada.SetColumns({
        {"Check", "", Col::Mark},
        {"CODIGO_EMPRESA", "Emp."},
        {"CODIGO_MODELO_DOCUMENTO", "Mod."},
        {"ESPECIE", "Esp."},
        {"SERIE", "Série"},
        {"NOTA_ENTRADA", "Documento"},
        {"DESC_SITUACAO", "Situação", Col::Width{14}},
        {"DESC_FORMA_EMISSAO", "Modo"},
        {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria"},
        {"CODIGO_CLIENTE_FORNECEDOR", "Remetente"},
        {"NOME_CLIENTE_FORNECEDOR", "Razão Social", Col::Width{30}},
        {"DATA_EMISSAO", "Emissão"},
        {"DATA_ENTRADA", "Entrada"},
        {"VALOR_TOTAL", "Valor Total"},
        {"CHAVE_ACESSO_NFE", "Chave de Acesso", Col::Width{44}},
        {"IMPORTADA_D", "Importada"},
        {"CRIACAO", "Criação"},
        {"ULTIMO_EVENTO", "MDe"},
    });
    grd_NotasEntrada.OnDrawCell = [this](GridCell& cell) { view_NotasEntradaDrawCell(cell); };
    b_SelecionarTodos.OnClick = [this] { MarcaLinhas([](int) { return 1; }); };
    b_DesmarcarTodos.OnClick = [this] { MarcaLinhas([](int) { return 0; }); };
    // Anything other than 1 counts as unmarked, so the inversion turns it into 1.
    b_InverterSelecao.OnClick = [this] { MarcaLinhas([](int marca) { return marca == 1 ? 0 : 1; }); };
    // A new date goes through AtualizaDados, which also selects the company of the notes screen
    // again. Choosing a company reloads only the path and the notes.
    DataInicialEd.OnChange = [this] { AtualizaDados(); };
    DataFinalEd.OnChange = [this] { AtualizaDados(); };
    Combo_Empresa.OnCloseUp = [this] {
        MostraCaminho();
        AbreNotas();
    };

    // The formats are set after each opening, when the fields of the result are there to receive
    // them.
    Q_Nota_Entrada.AfterOpen = [this](TDataSet&) {
        TQuery& notas = Q_Nota_Entrada;
        for (const char* valor : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL",
                                  "VALOR_IPI", "VALOR_SERVICO", "VALOR_TITULO"})
            notas[valor].DisplayFormat = "###,###,##0.00";
        for (const char* valor : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
            notas[valor].DisplayFormat = ",0.00";
        // The groups of the mask add up to the 44 digits of an access key. The 0 after the first
        // semicolon leaves the separators out of the stored value, and the underscore marks the
        // blanks.
        notas["CHAVE_ACESSO_NFE"].EditMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
        // A company of the IVA layout numbers its notes by the mask of its parameters.
        TF_Nota_Entrada_Novo& lista = *F_Nota_Entrada_Novo;
        // Each query is checked to be open before its field is read; the && stops at the first
        // that is not, and the notes then keep their plain numbers.
        if (lista.Q_ConfigTalvo.Active() && lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() == 5860 &&
            lista.Q_NotaEntradaParametro.Active()) {
            const QString mascara = lista.Q_NotaEntradaParametro["MASCARA_NUMERO_DOCUMENTO"].AsString();
            notas["NOTA_ENTRADA"].DisplayFormat = mascara;
            notas["NOTA_ENTRADA"].EditMask = mascara;
        }
    };
}

void TF_Nota_Entrada_ExportarXml::Arrange()
{
    SetSize(150, 36);
    SetBody(Column{
        Form{
            {"E&mpresa", Row{Combo_Empresa, Stretch}},
            {"Caminho", lbCaminho},
            {"Período Entrada", Row{DataInicialEd, "a", DataFinalEd, Stretch}},
        },
        grd_NotasEntrada,
        Row{b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, Stretch, "Legenda:", lbAbertas, lbDivergentes,
            lbCanceladas, lbFechadas, lbAdvertencias, lbDenegadas},
    });
}

void TF_Nota_Entrada_ExportarXml::FormShow()
{
    TF_DetailGrid5::FormShow();
    OrganizaBarraFerramentas(ToolBar);
}

void TF_Nota_Entrada_ExportarXml::AtualizaDados()
{
    Q_Empresa.Reopen();
    const Variant empresa = F_Nota_Entrada_Novo->Combo_Empresa.KeyValue();
    // The company's row must be current before MostraCaminho runs, since the path is read from
    // wherever Q_Empresa stands.
    Q_Empresa.Locate({{"CODIGO_EMPRESA", empresa}});
    Combo_Empresa.SetKeyValue(empresa);
    MostraCaminho();
    AbreNotas();
}

void TF_Nota_Entrada_ExportarXml::MostraCaminho()
{
    lbCaminho.SetCaption(Q_Empresa["CAMINHO_BASE"].AsString());
}

void TF_Nota_Entrada_ExportarXml::AbreNotas()
{
    // With no company chosen the query gets 0 instead of null. Both dates go without their time of
    // day.
    Q_Nota_Entrada.Reopen(
        {{"CODIGO_EMPRESA", Combo_Empresa.KeyValue().IsNull() ? Variant(0) : Combo_Empresa.KeyValue()},
         {"DATA_INICIAL", DataInicialEd.Date().DateOnly()},
         {"DATA_FINAL", DataFinalEd.Date().DateOnly()}});
}

// Runs the action once for each loaded note, with that note as the current row. The action may
// edit and post the row, but must not move to another, or the walk would skip or repeat notes.
void TF_Nota_Entrada_ExportarXml::PercorreNotas(const std::function<void()>& acao)
{
    TQuery& notas = Q_Nota_Entrada;
    if (!notas.Active() || notas.IsEmpty())
        return;
    const int atual = notas.RecNo();
    notas.DisableControls();
    // Runs on every way out, including an exception from the action. The row is restored while the
    // grid is still detached, so the user does not see it jump.
    Finally volta{[&notas, atual] {
        notas.SetRecNo(atual);
        notas.EnableControls();
    }};
    for (notas.First(); !notas.Eof(); notas.Next())
        acao();
}

// The function receives the old mark and returns the new one, and every row is posted, even where
// the mark stays the same.
void TF_Nota_Entrada_ExportarXml::MarcaLinhas(const std::function<int(int)>& marca)
{
    PercorreNotas([&] {
        Q_Nota_Entrada.Edit();
        Q_Nota_Entrada["Check"] = marca(static_cast<int>(Q_Nota_Entrada["Check"].AsInteger()));
        Q_Nota_Entrada.Post();
    });
}

int TF_Nota_Entrada_ExportarXml::QtdeSelecionadas() const
{
    int marcadas = 0;
    for (const Variant& marca : ValoresDe(Q_Nota_Entrada, "Check"))
        marcadas += marca.AsInteger() == 1;
    return marcadas;
}

void TF_Nota_Entrada_ExportarXml::view_NotasEntradaDrawCell(GridCell& cell)
{
    const QString situacao = cell["SITUACAO"].AsString();
    const std::pair<const char*, const TLabel*> cores[] = {
        {"D", &lbDivergentes},  {"A", &lbAbertas},    {"F", &lbFechadas},
        {"V", &lbAdvertencias}, {"C", &lbCanceladas}, {"R", &lbDenegadas},
    };
    // Black stays for a situation that has no label in the legend.
    cell.color = Color::Black;
    for (const auto& [codigo, rotulo] : cores)
        if (situacao == codigo)
            cell.color = rotulo->FontColor();
    MarcaLinhaAtual(cell, Q_Nota_Entrada, "SEQUENCIAL_NOTA_ENTRADA");
}

// The selection, the folder and the user's consent are checked in that order, and nothing is
// written or unmarked until all three have passed.
void TF_Nota_Entrada_ExportarXml::B_GravaClick()
{
    TQuery& notas = Q_Nota_Entrada;
    if (QtdeSelecionadas() == 0) {
        MessageDlg("Não há notas fiscais selecionadas.", Msg::Information, Answers::Ok, "Informação");
        return;
    }
    const QString base = Q_Empresa["CAMINHO_BASE"].AsString();
    if (Q_Empresa["CAMINHO_BASE"].IsNull()) {
        MessageDlg("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais.",
                   Msg::Information, Answers::Ok, "Informação");
        return;
    }
    if (!Confirm("Deseja exportar o arquivo XML das Notas selecionadas?"))
        return;

    // The stored folder separators are the office's; every other mark is cleared as the walk passes.
    QStringList recusadas;
    // Files go to base folder, company's CGC, month of entry: a note entered in March 2024 goes
    // under "2024-03" as "NF", its key and ".xml". The separators are changed in a copy, so the
    // closing message shows the path as it was stored.
    const QString pastaEmpresa = JoinPath(QString(base).replace('\\', '/'), Q_Empresa["CGC"].AsString());
    PercorreNotas([&] {
        if (notas["Check"].AsInteger() == 1) {
            const QString chave = notas["CHAVE"].AsString();
            if (!ChaveDeArquivo(chave)) {
                // A refused key is noted and the walk goes on, so one bad key does not hold back
                // the other notes.
                recusadas << chave;
            } else {
                const QString pasta =
                    JoinPath(pastaEmpresa, FormatDateTime("yyyy-mm", notas["DATA_ENTRADA"].AsDateTime()));
                const QString arquivo = JoinPath(pasta, "NF" + chave + ".xml");
                ForceDirectories(pasta);
                // A file that is already there is left as it is, so exporting a note again does
                // not overwrite it.
                if (!FileExists(arquivo))
                    WriteFile(arquivo, notas["DOWNLOAD"].AsString().toUtf8());
            }
        }
        // Done for refused notes too, so they have to be marked again before another attempt.
        notas.Edit();
        notas["Check"] = 0;
        notas.Post();
    });
    // One refusal is enough to replace the success message with this warning, although the other
    // marked notes have been written.
    if (!recusadas.isEmpty()) {
        MessageDlg("As notas das chaves abaixo não foram exportadas, pois a chave de acesso não tem 44 dígitos:\n" +
                       recusadas.join('\n'),
                   Msg::Warning, Answers::Ok, "Atenção");
        return;
    }
    MessageDlg("Arquivos exportados com sucesso no caminho \"" + base + "\"!", Msg::Information, Answers::Ok,
               "Informação");
}

void TF_Nota_Entrada_Novo::cxButton2Click()
{
    auto dialogo = F_Nota_Entrada_ExportarXml.Scoped();
    // Today by the server's clock, not the workstation's; both ends of the period start there.
    const TDateTime hoje = DataHoraServidor().DateOnly();
    dialogo->DataInicialEd.SetDate(hoje);
    dialogo->DataFinalEd.SetDate(hoje);
    dialogo->AtualizaDados();
    // The legend speaks in the colours of the list's situations.
    const std::pair<TLabel*, TCheckBox*> legenda[] = {
        {&dialogo->lbAbertas, &CkbAbertas},         {&dialogo->lbAdvertencias, &CkbAdvertencia},
        {&dialogo->lbDivergentes, &CkbDivergentes}, {&dialogo->lbCanceladas, &CkbCanceladas},
        {&dialogo->lbDenegadas, &CkbDenegadas},     {&dialogo->lbFechadas, &CkbFechadas},
    };
    // Copied before ShowModal because view_NotasEntradaDrawCell takes the colour of each row from
    // these labels.
    for (const auto& [rotulo, caixa] : legenda)
        rotulo->SetFontColor(caixa->FontColor());
    dialogo->ShowModal();
}

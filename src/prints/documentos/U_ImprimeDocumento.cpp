/*
 * Turns a model number into a set of parameter controls, and those into a preview or a print.
 * Leaving the number field checks the model and builds its controls; the two buttons and the calls
 * without a form end in Executa, which reopens Q_Reports and sends TIPO "R" down the report route
 * and any other type down the office route. Both routes recreate the statements in `consultas`,
 * fill them from the controls and take the model from Q_Reports, so its row must be open first.
 * CurrentReport reads those statements and has to be released before them.
 */
#include "prints/documentos/U_ImprimeDocumento.h"

#include "platform/core/Desktop.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/print/Report.h"
#include "platform/print/ReportModel.h"
#include "platform/ui/Layout.h"
#include "prints/documentos/ExecucaoModelo.h"
#include "prints/documentos/ModeloEscritorio.h"
#include "prints/documentos/U_ImprimeDocumento.sql.h"

#include <QDir>

using sql = U_ImprimeDocumento_sql;

namespace {

const QString& Advertencia = AdvertenciaModelo;
const QString& Aviso = AvisoModelo;
const QString SemRegistrosModelo = "Nenhum registro encontrado para os parâmetros informados.";

// Empty or non-numeric text gives 0, and a fraction is cut off.
int Numero(const QString& texto)
{
    return static_cast<int>(StrToFloatDef(Trim(texto), 0));
}

} // namespace

/// The controls of one parameter.
struct TF_ImprimeDocumento::Controles {
    QString nome;
    int ordem = 0;
    std::unique_ptr<TLabel> rotulo;
    std::unique_ptr<TControl> controle;
    std::unique_ptr<TLabel> descricao;
    std::unique_ptr<TSpeedButton> botao;

    // These three give null when the control is of another kind or was never created. A date box
    // can pass for an edit too, so code that wants plain text also checks Data().
    TCustomEdit* Edit() const { return dynamic_cast<TCustomEdit*>(controle.get()); }
    TDateEdit* Data() const { return dynamic_cast<TDateEdit*>(controle.get()); }
    TMemo* Lista() const { return dynamic_cast<TMemo*>(controle.get()); }
};

TF_ImprimeDocumento::TF_ImprimeDocumento() : TF_Print_Form5("Impressão de Documentos")
{
    Q_Reports.SetSQL(sql::Q_Reports);
    DiretorioTemp = TempFolder();
    Arrange();

    btnDocumento.OnClick = {this, &TF_ImprimeDocumento::btnDocumentoClick};
    // While the user types, NovoDocumento follows the text; the check against AntigoDocumento
    // waits until the field is left.
    edtDocumento.OnEnter = [this] { NovoDocumento.clear(); };
    edtDocumento.OnChange = [this] { NovoDocumento = edtDocumento.Text(); };
    edtDocumento.OnExit = {this, &TF_ImprimeDocumento::edtDocumentoExit};
    edtDocumento.SetLookupButton(btnDocumento);
}

TF_ImprimeDocumento::~TF_ImprimeDocumento()
{
    // The report reads the model's statements, which die before it.
    CurrentReport.reset();
}

// Reads the field as it stands now, not the model whose controls are built.
int TF_ImprimeDocumento::NumeroModelo() const
{
    return Numero(edtDocumento.Text());
}

void TF_ImprimeDocumento::btnDocumentoClick()
{
    edtDocumento.SetFocus();
    const Variant escolhido =
        Pesquisar({.Sql = sql::ModelosPermitidos, .ResultField = 1, .DefaultField = 1, .Operador = "Finalizado"});
    // Null means that nothing was chosen: the number and its controls stay as they are.
    if (escolhido.IsNull())
        return;
    edtDocumento.SetText(escolhido.AsString());
    // Text set by code does not leave the field, so the exit handler is called here to build the
    // controls at once.
    edtDocumentoExit();
}

void TF_ImprimeDocumento::edtDocumentoExit()
{
    NovoDocumento = edtDocumento.Text();
    // Passing through the field without a change must not rebuild the controls, which would lose
    // what was typed in them. The texts are compared, not the numbers: "7" and "07" count as
    // different.
    if (NovoDocumento == AntigoDocumento)
        return;
    // What belongs to the previous model goes before the new number is checked: report and
    // statements, merged copies, then controls.
    RemoveConsultasModelo(Numero(AntigoDocumento));
    FechaOffice();
    LimpaParametros();
    if (Trim(NovoDocumento).isEmpty()) {
        AntigoDocumento = NovoDocumento;
        return;
    }
    const Variant descricao =
        SelectValue(sql::DescricaoModeloPermitido, {{"ID_MODELO_DOCUMENTO", Numero(NovoDocumento)}});
    if (descricao.IsNull())
        Refuse("Atenção! Documento não localizado. Por favor verifique.", edtDocumento);
    lblDocumento.SetCaption(descricao.AsString());
    // Recorded only once the model was found, so a refused number is checked again the next time
    // the field is left.
    AntigoDocumento = NovoDocumento;
    MontaParametros(Numero(NovoDocumento));
}

// The first parameter of that name wins. Null also stands for a parameter that exists but whose
// type has no control.
TControl* TF_ImprimeDocumento::Parametro(const QString& nome) const
{
    for (const auto& parametro : parametros)
        if (SameName(parametro->nome, nome))
            return parametro->controle.get();
    return nullptr;
}

TQuery* TF_ImprimeDocumento::Consulta(const QString& nome) const
{
    return consultas.Busca(nome);
}

// Builds one form line for each parameter row: label, a control chosen by TIPO, and, where a
// look-up is kept, its button and description. A width of 140 pixels gives 140 / 7 = 20
// characters, while 20 pixels would give 2 and is raised to the minimum of 4.
void TF_ImprimeDocumento::MontaParametros(int modelo)
{
    Layout linhas(Layout::Kind::Form);
    for (TDataSet& linha : CriaQuery(sql::qryParametros, {{"ID_MODELO_DOCUMENTO", modelo}})) {
        // The click and exit handlers below capture this reference. It stays valid as the vector
        // grows because the vector holds pointers, and the controls that own the handlers die
        // together with the structure.
        auto& parametro = *parametros.emplace_back(std::make_unique<Controles>());
        parametro.nome = linha["NOME"].AsString();
        // Besides tagging the controls, this number is the key under which AtribuiParametros
        // stores the lines of a list.
        parametro.ordem = static_cast<int>(linha["ORDEM"].AsInteger());
        parametro.rotulo =
            std::make_unique<TLabel>(this, linha["LABEL"].AsString(), ControlOptions{.align = Align::Right});
        parametro.rotulo->Name = "lbl" + parametro.nome;

        const QString tipo = linha["TIPO"].AsString().toUpper();
        // The width is stored in pixels.
        const ControlOptions opcoes{.chars = std::max(4, static_cast<int>(linha["TAMANHO"].AsInteger()) / 7),
                                    .tag = parametro.ordem};
        if (tipo == "CARACTER" || tipo == "NUMÉRICO") {
            auto edit = std::make_unique<TEdit>(this, opcoes);
            edit->SetText(linha["VALOR_DEFAULT"].AsString());
            parametro.controle = std::move(edit);
        } else if (tipo == "DATA") {
            // A date starts as today; VALOR_DEFAULT is read only for the text and numeric types.
            auto data = std::make_unique<TDateEdit>(this, opcoes);
            data->SetDate(Today());
            parametro.controle = std::move(data);
        } else if (tipo == "LISTA DE VALORES") {
            ControlOptions lista = opcoes;
            lista.lines = 3;
            lista.hint = "Pressione Ctrl+ENTER para adicionar itens";
            parametro.controle = std::make_unique<TMemo>(this, lista);
        }
        // An unknown TIPO leaves no control: the line shows its label alone, and a statement's
        // parameter of that name is not filled.
        if (parametro.controle)
            parametro.controle->Name = parametro.nome;

        if (parametro.controle && linha["PESQUISA_DESCRICAO"].AsInteger() == 1) {
            parametro.botao =
                std::make_unique<TSpeedButton>(this, Icon::Search, ControlOptions{.tag = parametro.ordem});
            parametro.botao->Name = "psq" + parametro.nome;
            parametro.controle->SetLookupButton(*parametro.botao);
            // A list holds several values, so it gets no label to describe one; its look-up adds a
            // line instead.
            if (parametro.Lista()) {
                parametro.botao->OnClick = [this, &parametro] { PesquisaListaClick(parametro); };
            } else {
                parametro.descricao = std::make_unique<TLabel>(
                    this, QString(), ControlOptions{.bold = true, .fontColor = Color::Navy, .tag = parametro.ordem});
                parametro.descricao->Name = "lblPsq" + parametro.nome;
                parametro.botao->OnClick = [this, &parametro] { PesquisaParametroClick(parametro); };
                // ParametroExit uses both the edit and the description label without checking
                // them, so it is attached only where both exist. A date has the button and label
                // but no description to look up.
                if (parametro.Edit() && !parametro.Data())
                    parametro.controle->OnExit = [this, &parametro] { ParametroExit(parametro); };
            }
        }

        Layout linhaParametro(Layout::Kind::Row);
        if (parametro.controle)
            linhaParametro.Add(*parametro.controle);
        if (parametro.botao)
            linhaParametro.Add(*parametro.botao);
        if (parametro.descricao)
            linhaParametro.Add(*parametro.descricao);
        linhaParametro.Add(Stretch);
        linhas.Add(Row{*parametro.rotulo, linhaParametro});
    }
    gbParametros.SetContent(linhas);
}

// The group receives an empty layout while the old controls still exist; only then are they
// destroyed.
void TF_ImprimeDocumento::LimpaParametros()
{
    gbParametros.SetContent(Layout(Layout::Kind::Column));
    parametros.clear();
}

// The look-up of a parameter is itself an SQL text kept with the model, and this fetches that text
// without running it.
QString TF_ImprimeDocumento::ComandoPesquisaParametro(int modelo, const QString& nome) const
{
    return SelectValue(sql::ComandoPesquisaParametro, {{"ID_MODELO_DOCUMENTO", modelo}, {"NOME", nome}}).AsString();
}

void TF_ImprimeDocumento::PesquisaParametroClick(Controles& parametro)
{
    const QString comando = ComandoPesquisaParametro(NumeroModelo(), parametro.nome);
    const Variant escolhido =
        Pesquisar({.Sql = comando, .ResultField = 1, .DefaultField = 1, .Operador = "Finalizado"});
    if (!escolhido.IsNull()) {
        // A date has no value to take from a look-up.
        if (TMemo* lista = parametro.Lista())
            lista->SetText(lista->Lines().isEmpty() ? escolhido.AsString()
                                                    : lista->Text() + "\r\n" + escolhido.AsString());
        else if (parametro.Edit() && !parametro.Data()) {
            parametro.Edit()->SetText(escolhido.AsString());
            // The description is refreshed right away, without waiting for the focus to leave the
            // box.
            ParametroExit(parametro);
        }
    }
    parametro.controle->SetFocus();
}

// Adds the chosen value as a new line: "10" followed by a choice of 20 becomes "10" and "20" on
// two lines. An empty list takes the value alone, which avoids a blank first line, and a value
// chosen twice is kept twice.
void TF_ImprimeDocumento::PesquisaListaClick(Controles& parametro)
{
    const QString comando = ComandoPesquisaParametro(NumeroModelo(), parametro.nome);
    const Variant escolhido = Pesquisar({.Sql = comando, .ResultField = 1, .DefaultField = 2, .Operador = "Contendo"});
    if (!escolhido.IsNull()) {
        TMemo& lista = *parametro.Lista();
        lista.SetText(lista.Lines().isEmpty() ? escolhido.AsString() : lista.Text() + "\r\n" + escolhido.AsString());
    }
    parametro.controle->SetFocus();
}

// Shows what the typed value stands for. The look-up is opened once to learn the name of its first
// column, then wrapped in a query that filters on that column; the second column of the row found
// becomes the caption. No match clears the caption.
void TF_ImprimeDocumento::ParametroExit(Controles& parametro)
{
    const QString texto = parametro.Edit()->Text();
    if (texto.isEmpty()) {
        parametro.descricao->SetCaption({});
        return;
    }
    const QString comando = ComandoPesquisaParametro(NumeroModelo(), parametro.nome);
    TQuery pesquisa(comando);
    pesquisa.Open();
    // A look-up without rows names no first column: there is nothing to describe.
    if (pesquisa.IsEmpty() || pesquisa.Fields().size() < 2) {
        parametro.descricao->SetCaption({});
        return;
    }
    const QString coluna = pesquisa.Fields().at(0)->FieldName();
    // With a first column ID and the text 15, the filter reads TO_CHAR("ID") = '15', so numeric
    // keys compare with typed text. The name is quoted, with inner quotes doubled, to be taken
    // exactly as the database gives it. The stored text must be a query that can stand inside
    // parentheses.
    TQuery descricao("SELECT * FROM (" + comando + ") WHERE TO_CHAR(\"" + QString(coluna).replace('"', "\"\"") +
                     "\") = :VALOR_PESQUISA");
    descricao.Reopen({{"VALOR_PESQUISA", texto}});
    parametro.descricao->SetCaption(descricao.IsEmpty() ? QString() : descricao.Fields().at(1)->AsString());
}

// On route "R" the report must already exist, since its pointer is handed over here; the office
// route hands over null.
void TF_ImprimeDocumento::CriaConsultasModelo(const QString& rota, int modelo)
{
    consultas.Cria(this, modelo, "RBqry_", true, rota == "R" ? CurrentReport.get() : nullptr);
}

// Fills the parameters of every statement from the controls of the same names. A parameter without
// a control keeps the value it has.
void TF_ImprimeDocumento::AtribuiParametros(const QString&, int)
{
    for (const auto& consulta : consultas.consultas) {
        consulta->query->Close();
        // The loop walks a copy of the parameter list because its body writes to the original.
        for (const Binding& bind : std::vector(consulta->query->Params())) {
            TControl* controle = Parametro(bind.name);
            if (!controle)
                continue;
            // An empty date becomes null, and a list becomes one text with its lines joined by
            // line feeds. Text goes as a number only when the parameter is a Float and the box is
            // not blank. Dates and lists are tested before the general edit, which could match
            // them first.
            Variant& valor = consulta->query->Param(bind.name);
            if (auto* data = dynamic_cast<TDateEdit*>(controle))
                valor = data->Date().IsEmpty() ? Variant() : Variant(data->Date());
            else if (auto* lista = dynamic_cast<TMemo*>(controle))
                valor = lista->Lines().join("\n");
            else if (auto* edit = dynamic_cast<TCustomEdit*>(controle))
                valor = bind.type == FieldType::Float && !Trim(edit->Text()).isEmpty()
                            ? Variant(StrToFloat(Trim(edit->Text())))
                            : Variant(edit->Text());
        }
    }
    for (const auto& parametro : parametros)
        if (TMemo* lista = parametro->Lista()) {
            LimpaClausulaIn(parametro->ordem);
            for (const QString& linha : lista->Lines())
                GravaClausulaIn(parametro->ordem, linha);
        }
}

// The report goes first because it reads the statements. Calling this with nothing to remove is
// harmless, and the model number plays no part.
void TF_ImprimeDocumento::RemoveConsultasModelo(int)
{
    if (CurrentReport)
        CurrentReport.reset();
    consultas.Remove();
}

void TF_ImprimeDocumento::CriaRelatorio()
{
    CurrentReport = std::make_unique<Report>();
}

// The order matters: the old run is removed, the report is created before the statements that
// receive its pointer, and the parameters are filled last, before any caller previews or prints.
// The name is set after the layout is loaded, so DESCRICAO is the one that stays.
void TF_ImprimeDocumento::PreparaRelatorio(int modelo)
{
    RemoveConsultasModelo(modelo);
    CriaRelatorio();
    CriaConsultasModelo("R", modelo);
    LoadReportModel(*CurrentReport, Decode(Q_Reports["MODELO"].AsBytes()));
    CurrentReport->Name = Q_Reports["DESCRICAO"].AsString();
    AtribuiParametros("R", modelo);
}

void TF_ImprimeDocumento::VisualizaRelatorio(int modelo)
{
    PreparaRelatorio(modelo);
    CurrentReport->Preview();
}

// The printer is asked for only after the report has been prepared; cancelling the dialog prints
// nothing.
void TF_ImprimeDocumento::ImprimeRelatorio(int modelo)
{
    PreparaRelatorio(modelo);
    if (PrintDialog1.Execute())
        CurrentReport->Print(PrintDialog1);
}

// The copies stay listed in DocOpenOffice after the preview, until the next run, a change of model
// or the closing of the form.
void TF_ImprimeDocumento::VisualizaDocumentoOffice(TControl* sender, int modelo)
{
    if (FaltaSoftware(DetectaSoftware()))
        return;
    const bool preparado = AbreModeloOpenOffice(sender, modelo);
    // Master statements without rows give no copy: the preview would open nothing and call the process concluded.
    if (preparado && DocOpenOffice.isEmpty()) {
        MessageDlg(SemRegistrosModelo, Msg::Warning, Answers::Ok, Advertencia);
        return;
    }
    // A model or copy that failed has had its own message: the process is said concluded only when it was, lest a
    // failure read as a success.
    if (AbreCopias(DocOpenOffice) && preparado)
        MessageDlg("Processo Concluído!", Msg::Information, Answers::Ok, Aviso);
}

void TF_ImprimeDocumento::ImprimeDocumentoOffice(TControl* sender, int modelo)
{
    if (FaltaSoftware(DetectaSoftware()))
        return;
    // The list of copies is emptied on every way out, including a cancelled dialog or an
    // exception.
    const Finally fecha([this] { FechaOffice(); });
    ImprimeOpenOffice(sender, modelo);
}

bool TF_ImprimeDocumento::AbreModeloOpenOffice(TControl*, int modelo)
{
    // Copies of an earlier run must not be opened or printed along with the new ones.
    FechaOffice();
    try {
        RemoveConsultasModelo(modelo);
        CriaConsultasModelo("D", modelo);
        AtribuiParametros("D", modelo);
        const QString arquivo = ArquivoModelo(DiretorioTemp, Q_Reports["NOME_ARQUIVO"].AsString());
        // The stored bytes are written undecoded, unlike a report's layout, because an office
        // model is a zip.
        WriteFile(arquivo, Q_Reports["MODELO"].AsBytes());
        MesclaDocumento(arquivo, modelo);
        return true;
    } catch (const EAbort&) {
        // An abort is a deliberate stop, so it passes on without being reported as a failed model.
        throw;
    } catch (const std::exception& erro) {
        // Not swallowed: the user is told the model and the error, and the run goes on with the next copy.
        AvisaFalhaModelo(erro);
        return false;
    }
}

void TF_ImprimeDocumento::MesclaDocumento(const QString& arquivo, int modelo)
{
    DocOpenOffice << MesclaCopias(arquivo, ExtractFileExt(arquivo), modelo, consultas, false);
}

void TF_ImprimeDocumento::ImprimeOpenOffice(TControl* sender, int modelo)
{
    // The tests run from left to right, so the print dialog appears only when there is something
    // to print.
    if (!AbreModeloOpenOffice(sender, modelo) || DocOpenOffice.isEmpty() || !PrintDialog1.Execute())
        return;
    // An empty printer name means the current printer, and a copy count of 0 is raised to 1.
    const QString impressora = PrintDialog1.Printer.isEmpty() ? CurrentPrinter() : PrintDialog1.Printer;
    // As with the preview, no closing message follows a copy that failed to print.
    if (ImprimeCopias(DocOpenOffice, impressora, std::max(1, PrintDialog1.Copies)))
        MessageDlg("Processo Concluído!", Msg::Information, Answers::Ok, Aviso);
}

int TF_ImprimeDocumento::ContaTrabalhosImpressora(const QString& impressora) const
{
    return Desktop::Current->QueuedJobs(impressora);
}

// Only the paths are forgotten here; the files are not deleted.
void TF_ImprimeDocumento::FechaOffice()
{
    DocOpenOffice.clear();
}

void TF_ImprimeDocumento::B_VisualizaClick()
{
    Executa(&B_Visualiza, true);
}

void TF_ImprimeDocumento::B_ImprimeClick()
{
    Executa(&B_Imprime, false);
}

void TF_ImprimeDocumento::Executa(TControl* sender, bool visualiza)
{
    if (Trim(edtDocumento.Text()).isEmpty()) {
        MessageDlg("Informe um modelo antes !!!", Msg::Warning, Answers::Ok, Advertencia);
        return;
    }
    const int modelo = NumeroModelo();
    QString tipo;
    try {
        // Reopened for each run, so the model is read as it is stored now; both routes then take
        // its other columns from this row.
        Q_Reports.Reopen({{"ID_MODELO_DOCUMENTO", modelo}});
        if (Q_Reports.IsEmpty())
            Raise("Modelo não encontrado");
        tipo = Q_Reports["TIPO"].AsString();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        MessageDlg("Problemas ao buscar o modelo. Verifique o cadastro de modelos!", Msg::Error, Answers::Ok,
                   Advertencia);
    }
    // Report and statements last only as long as the run. The guard also covers early returns and
    // exceptions in either route.
    const auto fim = qScopeGuard([this, modelo] { RemoveConsultasModelo(modelo); });
    if (visualiza) {
        if (tipo != "R")
            VisualizaDocumentoOffice(sender, modelo);
        else
            VisualizaRelatorio(modelo);
    } else {
        if (tipo != "R")
            ImprimeDocumentoOffice(sender, modelo);
        else
            ImprimeRelatorio(modelo);
    }
}

// Follows the same path as a user: set the number, leave the field, fill the controls, run. The
// values come after edtDocumentoExit because that call creates the controls. A name without a
// control is ignored. Repeating the same number does not rebuild the controls, so a parameter left
// out keeps its earlier value.
void TF_ImprimeDocumento::SemTela(double id, const NamedValues& params, TControl* sender, bool visualiza)
{
    edtDocumento.SetText(FloatToStr(id));
    edtDocumentoExit();
    for (const NamedValue& param : params) {
        TControl* controle = Parametro(param.name);
        if (auto* data = dynamic_cast<TDateEdit*>(controle))
            data->SetDate(param.value.AsDateTime());
        else if (auto* lista = dynamic_cast<TMemo*>(controle))
            lista->SetText(param.value.AsString());
        else if (auto* edit = dynamic_cast<TCustomEdit*>(controle))
            edit->SetText(param.value.AsString());
    }
    Executa(sender, visualiza);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double id, const NamedValues& params, TControl* sender)
{
    SemTela(id, params, sender, true);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double id, const NamedValues& params, TControl* sender)
{
    SemTela(id, params, sender, false);
}

void TF_ImprimeDocumento::FormClose(CloseAction& action)
{
    TF_Print_Form5::FormClose(action);
    RemoveConsultasModelo(NumeroModelo());
    FechaOffice();
}

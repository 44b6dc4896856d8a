// Each kind of control, plain and bound, on a screen like those of the system.
#include "platform/data/DataSource.h"
#include "platform/data/MemoryTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Look.h"
#include "testing/Test.h"
#include "testing/User.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

// CEP has room for the eight digits alone, since its hyphen comes from the edit mask. MEDIDA,
// URGENTE and FRETE hold one-letter codes that the controls turn into captions.
const std::vector<ColumnInfo> OrderColumns = {
    {"CLIENTE", FieldType::Integer},  {"NOME", FieldType::String, 60},   {"UF", FieldType::String, 2},
    {"CEP", FieldType::String, 8},    {"VALOR", FieldType::Float},       {"ENTREGA", FieldType::DateTime},
    {"MEDIDA", FieldType::String, 1}, {"URGENTE", FieldType::String, 1}, {"EMPRESA", FieldType::Integer},
    {"OBS", FieldType::Memo},         {"FRETE", FieldType::String, 1},
};

// Members are built in the order they are declared, so the tables must stay above the controls:
// L_Empresa takes Empresas in its constructor.
struct TF_Amostra : TForm {
    TMemoryTable Pedido{this, OrderColumns};
    TMemoryTable Empresas{this, {{"CODIGO", FieldType::Integer}, {"NOME", FieldType::String, 40}}};

    TToolBar Bar{this};
    TSpeedButton B_Novo{this, "&Novo", Icon::New}, B_Grava{this, "&Grava", Icon::Save, {.enabled = false}};
    TSpeedButton B_Sair{this, "&Sair", Icon::Exit}, B_Cliente{this, Icon::Search};
    TSpeedButton B_Inclui{this, "Inclui", Icon::Add}, B_Exclui{this, "Exclui item", Icon::Remove};
    TButton B_Ok{this, "&OK", Icon::Ok}, B_Cancela{this, "Cancela", Icon::Cancel};
    TDBEdit E_Cliente{this, "CLIENTE"}, E_Cep{this, "CEP"}, E_Valor{this, "VALOR"};
    TDBEdit E_Nome{this, "NOME", {.readOnly = true}}, E_Uf{this, "UF", {.upperCase = true}};
    TDBText T_Nome{this, "NOME"}, T_Valor{this, "VALOR", {.chars = 12}};
    // This edit and E_Hora share one field: the first shows the date of ENTREGA and the second its
    // time.
    TDBDateEdit E_Entrega{this, "ENTREGA"};
    TDBTimeEdit E_Hora{this, "ENTREGA"};
    // Each choice is a caption and the code stored for it, so picking "Quilos" writes "P".
    TDBRadioGroup R_Medida{this, "MEDIDA", "Tipo de Medida", {{"Unidade", "U"}, {"Quilos", "P"}, {"Caixas", "C"}}};
    // The value for checked comes first: "S" is stored when it is on and "N" when it is off.
    TDBCheckBox C_Urgente{this, "URGENTE", "Urgente", {.values = "S;N"}};
    TDBComboBox C_Frete{this, "FRETE", {{"Por conta do emitente", "C"}, {"Por conta do destinatário", "F"}}};
    TDBLookupCombo L_Empresa{this, "EMPRESA", {Empresas, "CODIGO", "NOME"}};
    TDBMemo M_Obs{this, "OBS", {.lines = 3}};
    TPanel P_Secao{this};
    TEdit E_Secao{this, {.chars = 9, .enabled = false}};
    TNumEdit E_Numero{this};
    TCurrencyEdit E_Desconto{this};
    TSpinEdit E_Vias{this};
    TDateEdit E_Inicio{this};
    TComboBox C_Porta{this, {"COM1", "COM2"}, {.editable = true}};
    TRadioButton R_Todos{this, "Todos", {.checked = true}}, R_Abertos{this, "Abertos"};
    TListBox List{this, {"Picanha", "Alcatra"}, {.chars = 20}};
    TLog Log{this};
    TProgressBar Progress{this};
    TStatusBar Status{this};

    TF_Amostra() : TForm("Amostra")
    {
        Bar.Add({B_Novo, B_Sair});
        // Added out of order on purpose, so that the bar has to place a button before one it
        // already has.
        Bar.InsertBefore(B_Sair, {B_Grava});
        SetHeader(Bar);
        SetBody(Column{
            Row{Group{"Cliente",
                      Form{{"Código", Row{E_Cliente, B_Cliente, T_Nome}},
                           {"Razão social", E_Nome},
                           {"CEP", E_Cep, "UF", E_Uf}},
                      Panel{P_Secao, Form{{"Seção comercial", E_Secao}}}},
                Column{R_Medida, Group{"Situação", Row{R_Todos, R_Abertos, C_Urgente}}}},
            Group{"Entrega", Form{{"Empresa", L_Empresa, "Data", Row{E_Entrega, "às", E_Hora}},
                                  {"Frete", C_Frete, "Valor", Row{E_Valor, T_Valor}},
                                  {"Observação", M_Obs}}},
            Row{Titled{"Número", E_Numero}, Titled{"Desconto", E_Desconto}, Titled{"Vias", E_Vias},
                Titled{"Início", E_Inicio}, Titled{"Porta", C_Porta}, Progress},
            Tabs{Page{"&Itens", Row{Log, List, Column{B_Inclui, B_Exclui}}}, Page{"&Fretes", "Nenhum frete."}},
        });
        SetFooter(Column{Row{Stretch, B_Ok, B_Cancela}, Status});
        SetDataSet(&Pedido);

        // The companies come before the orders, whose EMPRESA refers to their CODIGO.
        Empresas.AppendRecord({{"CODIGO", 1}, {"NOME", "Matriz"}});
        Empresas.AppendRecord({{"CODIGO", 2}, {"NOME", "Filial"}});
        // Mostly empty, and with a FRETE that is not among the choices of C_Frete. The tests reach
        // this row with First().
        Pedido.AppendRecord({{"CLIENTE", 7}, {"MEDIDA", "U"}, {"EMPRESA", 2}, {"FRETE", "X"}});
        // The last row appended is the current one, so a test that doesn't move starts here, with
        // 1042 and its values.
        Pedido.AppendRecord({{"CLIENTE", 1042},
                             {"NOME", "Açougue Silva & Filhos"},
                             {"UF", "MS"},
                             {"CEP", "79002000"},
                             {"VALOR", 12345.6},
                             {"ENTREGA", EncodeDate(2025, 3, 5) + EncodeTime(14, 30)},
                             {"MEDIDA", "P"},
                             {"URGENTE", "S"},
                             {"EMPRESA", 1},
                             {"FRETE", "F"}});
        // Shows 12345.6 as "12.345,60" while the edit is not being typed in.
        Pedido["VALOR"].DisplayFormat = ",0.00";
        // The middle part, 0, keeps the hyphen out of the field: "79002000" is stored and
        // "79002-000" is shown.
        Pedido["CEP"].EditMask = "00000\\-000;0;_";
    }
};

struct Controls : testing::Test {
    // Handlers made here add to the same count, so a test can give them to several controls and
    // check the total.
    Event<> Counter()
    {
        return [this] { ++fired; };
    }

    User user;
    TF_Amostra form;
    int fired = 0;
};

TEST_F(Controls, TypedTextReachesTheFieldInItsProperForm)
{
    // The cases run in order on one row, and each starts from what the one before left. E_Hora
    // must come before the E_Entrega cases, since its expected value still has the row's date, 5
    // March 2025.
    const struct {
        TCustomEdit& edit;
        // Typed as a user would, with stray characters: "1a2,3" in a whole number leaves 123, and
        // "spx" is put in capitals and cut to the two characters of UF.
        const char* typed;
        // Null where the edit was emptied: an empty edit clears the field and does not store 0 or
        // an empty text.
        Variant stored;
        // What the edit shows after it is left, formatted again from the field: "2.5" is read with
        // the point as decimal sign and shown as "2,50".
        const char* shown;
    } cases[] = {
        {form.E_Cliente, "1a2,3", 123, "123"},
        {form.E_Valor, "1.234,5", 1234.5, "1.234,50"},
        {form.E_Valor, "2.5", 2.5, "2,50"},
        {form.E_Valor, "", Null, ""},
        {form.E_Uf, "spx", "SP", "SP"},
        {form.E_Cep, "01310-100", "01310100", "01310-100"},
        {form.E_Cep, "", Null, "_____-___"},
        {form.E_Hora, "0815", EncodeDate(2025, 3, 5) + EncodeTime(8, 15), "08:15"},
        {form.E_Entrega, "1/2/26", EncodeDate(2026, 2, 1), "01/02/2026"},
        {form.E_Entrega, "", Null, "__/__/____"},
        {form.E_Nome, "outro", "Açougue Silva & Filhos", "Açougue Silva & Filhos"},
    };
    for (const auto& each : cases) {
        user.TypeAndLeave(each.edit, each.typed);
        // Tells which case failed by its typed text, as the loop itself does not name it.
        EXPECT_EQ(each.edit.Field()->Value(), each.stored) << each.typed;
        EXPECT_EQ(each.edit.DisplayText(), each.shown);
    }
}

TEST_F(Controls, ABadValueKeepsTheFocusUntilEscapeTakesItBack)
{
    // Refuses whatever is typed in CLIENTE, so even a well-formed 9 fails, by the field's rule and
    // not by the edit's reading.
    form.Pedido["CLIENTE"].OnValidate = [] { Raise("recusado"); };
    // What the edit cannot read is told in the words of its line; a rule of the field refuses with its own.
    const std::tuple<TCustomEdit&, const char*, const char*> cases[] = {
        {form.E_Entrega, "31022025", "\"Data\": '31/02/2025' não é uma data válida."},
        {form.E_Hora, "2599", "\"às\": '25:99' não é uma hora válida."},
        {form.E_Cep, "123", "\"CEP\": Valor incompleto."},
        {form.E_Cliente, "9", nullptr}};
    for (const auto& [edit, typed, warning] : cases) {
        // Kept for the check after Escape, which must bring back exactly this text. It also leaves
        // the row as it was for the next case.
        const QString before = edit.Text();
        // The expected message has to be announced before the typing, because it comes up while
        // the edit is being left.
        if (warning)
            user.Expect(warning);
        else
            user.ExpectError("recusado");
        user.TypeAndLeave(edit, typed);
        // The focus was meant to go elsewhere; a refused value holds it in the edit.
        EXPECT_TRUE(edit.Focused());
        user.Press(Qt::Key_Escape);
        EXPECT_EQ(edit.Text(), before);
    }
}

TEST_F(Controls, ADayPickedInTheCalendarIsStoredAtOnceAndClosesUpInTheEdit)
{
    form.E_Entrega.OnCloseUp = Counter();
    // A leap day far from any day the test runs on: the calendar is driven to it, not left on today's month.
    const QDate dia(2028, 2, 29);
    // The row has 5 March 2025, so both the month and the year have to change to reach this day.
    user.PickDate(form.E_Entrega, EncodeDate(dia.year(), dia.month(), dia.day()));
    // One pick closes the calendar once. The field is checked next without a Post and without
    // leaving the edit.
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(form.E_Entrega.Focused());
    // Compares the day alone, since ENTREGA also holds a time.
    EXPECT_EQ(form.Pedido["ENTREGA"].AsDateTime().DateOnly(), EncodeDate(dia.year(), dia.month(), dia.day()));
    EXPECT_EQ(form.E_Entrega.Text(), dia.toString("dd/MM/yyyy"));
}

TEST_F(Controls, APostTakesWhatIsStillBeingTypedAndARefusedEditChangesNothing)
{
    // Type leaves the focus in the memo, so at the Post the text has not yet been stored by
    // leaving the control.
    user.Type(form.M_Obs, "um\ndois");
    form.Pedido.Post();
    // The line break typed as "\n" is stored as "\r\n".
    EXPECT_EQ(form.Pedido["OBS"].AsString(), "um\r\ndois");

    // Set after the Post, which ended the editing of the row. Each control below therefore has to
    // ask for a new edit, and is refused.
    form.Pedido.BeforeEdit = [] { Abort(); };
    user.Type(form.E_Cliente, "5");
    user.Type(form.M_Obs, "x");
    user.Click(form.C_Urgente);
    user.Pick(form.R_Medida, "Unidade");
    user.Pick(form.L_Empresa, "Filial");
    // Joined in one comparison: "1042", the memo posted above, "P" for Quilos and "Matriz", all as
    // before the refused attempts.
    EXPECT_EQ(form.E_Cliente.DisplayText() + form.M_Obs.Text() + form.R_Medida.Value() + form.L_Empresa.Text(),
              "1042um\r\ndoisPMatriz");
    // The row holds "S", so a click that had gone through would have left the box unchecked.
    EXPECT_TRUE(form.C_Urgente.Checked());
}

TEST_F(Controls, PlainNumbersAreRoundedFormattedAndKeptInRange)
{
    // A third decimal of 5 rounds up: 1234,565 becomes 1234.57.
    user.TypeAndLeave(form.E_Desconto, "1234,565");
    EXPECT_EQ(form.E_Desconto.AsCurrency(), Currency(1234.57));
    EXPECT_EQ(form.E_Desconto.DisplayText(), "1.234,57");

    form.E_Numero.SetValue(12000);
    // Unlike the currency edit, a plain number is shown without a thousands separator.
    EXPECT_EQ(form.E_Numero.DisplayText(), "12000");

    // From 2 the first Up gives 3 and the second must stop there, at the end of the range.
    form.E_Vias.SetRange(1, 3);
    user.Type(form.E_Vias, "2");
    user.Press(Qt::Key_Up);
    user.Press(Qt::Key_Up);
    EXPECT_EQ(form.E_Vias.AsInteger(), 3);
}

// Typed after a caret that a click left before the "0", "300" would read 3.000.
TEST_F(Controls, AClickThatBringsTheFocusToANumberSelectsItAsTabDoes)
{
    form.E_Desconto.SetValue(0);
    EXPECT_EQ(form.E_Desconto.DisplayText(), "0,00");
    // This click brings the focus and selects the "0,00", so the keys that follow replace it. The
    // tab at their end leaves the edit, which is when the value is read.
    user.Click(form.E_Desconto);
    user.Type("300\t");
    EXPECT_EQ(form.E_Desconto.AsCurrency(), Currency(300));
    EXPECT_EQ(form.E_Desconto.DisplayText(), "300,00");

    // Reached by Tab, the first click keeps the whole value selected: "10" is the value, not a part of it.
    form.E_Desconto.SetValue(0);
    // The focus arrives without the mouse here, so the click after it is the first one in a field
    // that already has its value selected.
    user.Focus(form.E_Desconto);
    user.Click(form.E_Desconto);
    user.Type("10\t");
    EXPECT_EQ(form.E_Desconto.AsCurrency(), Currency(10));

    // In a field that has the focus already, a click places the caret, and what is typed there is added.
    form.E_Desconto.SetValue(300);
    // The first click brings the focus and selects the value; the second drops the selection and
    // places the caret.
    user.Click(form.E_Desconto);
    user.Click(form.E_Desconto);
    auto& line = static_cast<QLineEdit&>(*form.E_Desconto.Widget());
    EXPECT_FALSE(line.hasSelectedText());
    // Where the click put the caret depends on the width of the text, so it is moved to the end,
    // without selecting. The 5 then turns 300 into 3005.
    line.end(false);
    user.Type("5\t");
    EXPECT_EQ(form.E_Desconto.AsCurrency(), Currency(3005));

    // A bound number likewise; a text field keeps the caret where the click put it.
    form.Pedido.Last();
    user.Click(form.E_Valor);
    // With the focus the edit shows the number as it is typed, "12345,6", without the thousands
    // separator and the fixed decimals of its display format.
    EXPECT_EQ(static_cast<QLineEdit&>(*form.E_Valor.Widget()).selectedText(), "12345,6");
    user.Click(form.E_Uf);
    EXPECT_FALSE(static_cast<QLineEdit&>(*form.E_Uf.Widget()).hasSelectedText());
}

TEST_F(Controls, CodeFiresHandlersOnlyOnARealChange)
{
    // The three changes below start from the opposite state: the row has "S", E_Inicio is empty
    // and R_Todos is the checked one.
    form.C_Urgente.OnClick = form.E_Inicio.OnChange = form.R_Abertos.OnClick = Counter();
    // The box is bound, so the row is put in edit before code changes it.
    form.Pedido.Edit();
    // The second pass sets the same values again and must fire nothing, so the count ends at 3 and
    // not 6.
    for (int twice = 0; twice < 2; ++twice) {
        form.C_Urgente.SetChecked(false);
        form.E_Inicio.SetDate(EncodeDate(2025, 1, 2));
        form.R_Abertos.SetChecked(true);
    }
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(form.Pedido["URGENTE"].AsString(), "N");
    // Checking one radio button from code unchecks the other of its group.
    EXPECT_FALSE(form.R_Todos.Checked());
}

TEST_F(Controls, ChoicesFollowTheRowSilentlyAndWriteWhatTheUserPicks)
{
    // Attached before the move to the other row, so that a control that fires merely by following
    // the row is caught.
    form.R_Medida.OnChange = form.C_Frete.OnChange = form.L_Empresa.OnCloseUp = Counter();
    form.Pedido.First();
    // Moving from the last row to the first changes all three controls, yet no handler may run:
    // nobody picked anything.
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(form.R_Medida.ItemIndex(), 0);
    // "X" is no choice of C_Frete, so the stored value itself is shown instead of an empty box.
    EXPECT_EQ(form.C_Frete.Text(), "X");
    // The lookup also moves its own table: EMPRESA 2 makes Filial the current company.
    EXPECT_EQ(form.Empresas["NOME"].AsString(), "Filial");

    // With "Quilos" disabled, Down from "Unidade" has to skip it and land on "Caixas", stored as
    // "C".
    form.R_Medida.SetItemEnabled(1, false);
    user.Press(form.R_Medida, Qt::Key_Down);
    user.Pick(form.C_Frete, "Por conta do emitente");
    user.Pick(form.L_Empresa, "Matriz");
    // Three picks by the user, one call each.
    EXPECT_EQ(fired, 3);
    // "C" for Caixas, "C" for the issuer's freight, and 1 for Matriz.
    EXPECT_EQ(form.Pedido["MEDIDA"].AsString() + form.Pedido["FRETE"].AsString() + form.Pedido["EMPRESA"].AsString(),
              "CC1");
    // Picking Matriz has moved the company table back to its first record.
    EXPECT_EQ(form.Empresas.RecNo(), 1);

    // An empty field has no matching choice, so no item stays selected.
    form.Pedido["MEDIDA"].Clear();
    EXPECT_EQ(form.R_Medida.ItemIndex(), -1);
    // An editable combo takes a text that is not in its list, which has COM1 and COM2 alone.
    user.Type(form.C_Porta, "LPT1");
    user.Pick(form.List, "Alcatra");
    EXPECT_EQ(form.C_Porta.Text() + form.List.Text(), "LPT1Alcatra");
}

TEST_F(Controls, CanBeTurnedToAnotherFormsDataAndFoundAtRunTime)
{
    {
        // These live in an inner block so that the source and its form are gone before the check
        // after it, while the controls of form still exist.
        TF_Amostra other;
        TDataSource source{&other, &other.Pedido};
        other.Pedido.First();
        // Moves the bound controls from the form's own table to the other one, whose first row has
        // client 7.
        form.SetDataSource(&source);
        EXPECT_EQ(form.E_Cliente.Text(), "7");
    }
    // When the source goes away the edits must let go of it and turn empty, not keep the last
    // value or read what no longer exists.
    EXPECT_EQ(form.E_Cliente.Text(), "");

    // Made after the form, and so destroyed before it at the end of the test.
    TEdit made{&form, {.name = "Loja_1"}};
    // Replaces what the constructor put in the panel, which is why E_Secao has no parent at the
    // end. It remains a member of the form and is still valid.
    form.P_Secao.SetContent(Row{"Loja", made});
    user.Type(made, "x");
    // Found by a name in other letter case: "LOJA_1" for "Loja_1".
    EXPECT_EQ(form.FindComponent("LOJA_1"), &made);
    EXPECT_EQ(form.P_Secao.ControlsOf<TEdit>(), std::vector<TEdit*>{&made});
    EXPECT_FALSE(form.E_Secao.Parent());
}

TEST_F(Controls, TheLayoutAlignsFieldsAndGivesSpareRoomToWhatWantsIt)
{
    // Text in the log, the progress bar and the status bar, so that the picture shows these
    // controls in use.
    form.Log.Add("Nota 1201 autorizada", Color::Green);
    form.Log.Add("Nota 1202 rejeitada", Color::Red, true);
    form.Progress.SetPosition(40);
    form.Status.SetText("2 pedidos");
    form.Status.SetText("Matriz", 1);
    user.Screenshot(form, "Controls");
    // Gives the place relative to the form, so that controls with different parents can be
    // compared.
    const auto place = [&](const TControl& control) {
        return QRect(control.Widget()->mapTo(form.Widget(), QPoint()), control.Widget()->size());
    };
    // The two edits are in separate forms, one inside a panel, with captions of different lengths;
    // the layout must still line them up.
    EXPECT_EQ(place(form.E_Cliente).left(), place(form.E_Secao).left());
    // Lines count from 0, so this is the second one, the rejected note.
    EXPECT_EQ(form.Log.LineColor(1), Color::Red);

    // Taken before the form grows, as the sizes after it are compared with these.
    const QSize edit = place(form.E_Cep).size(), log = place(form.Log).size();
    form.Widget()->resize(form.Widget()->size() + QSize(300, 150));
    user.Screenshot(form, "Controls_resized");
    // An edit keeps its size, however wide the form gets.
    EXPECT_EQ(place(form.E_Cep).size(), edit);
    // The log gets the whole of the added 300 by 150, so nothing else in its row or column may
    // take a share.
    EXPECT_EQ(place(form.Log).size(), log + QSize(300, 150));
}

TEST_F(Controls, ALinesCaptionStaysWhileAnyOfItsControlsIsShown)
{
    // Finds the label by its text without the "&" of a shortcut. isVisibleTo tells whether it is
    // hidden within the form, and so works with the form itself not on screen.
    const auto shown = [&](const QString& caption) {
        for (const QLabel* label : form.Widget()->findChildren<QLabel*>())
            if (label->text().remove('&') == caption)
                return label->isVisibleTo(form.Widget());
        // A caption that is not found is a failure of its own; returning false alone would pass
        // for a hidden one.
        ADD_FAILURE() << "No caption " << caption.toStdString();
        return false;
    };
    // The line holds an edit, a button and a text, which are hidden one after another. The caption
    // goes with the last of them and comes back with the first one shown.
    form.E_Cliente.SetVisible(false);
    EXPECT_TRUE(shown("Código")) << "its search button and the name are still there";
    form.B_Cliente.SetVisible(false);
    form.T_Nome.SetVisible(false);
    EXPECT_FALSE(shown("Código"));
    form.T_Nome.SetVisible(true);
    EXPECT_TRUE(shown("Código"));

    // A line with a single control: its caption follows that control directly.
    form.E_Nome.SetVisible(false);
    EXPECT_FALSE(shown("Razão social"));
    form.E_Nome.SetVisible(true);
    EXPECT_TRUE(shown("Razão social"));
}

// Four pairs of who and when in one line, as an editor's footer shows them: a user's name or a date cut short reads
// as another value, while an empty pair may give up its room.
struct TF_Rodape : TForm {
    // The dates are texts of 19 characters, the length of "30/12/2026 07:09:16".
    TMemoryTable Registro{this,
                          {{"USUARIO_CRIACAO", FieldType::String, 30},
                           {"DATA_CRIACAO", FieldType::String, 19},
                           {"USUARIO_VISTO", FieldType::String, 30},
                           {"DATA_VISTO", FieldType::String, 19},
                           {"USUARIO_APROVACAO", FieldType::String, 30},
                           {"DATA_APROVACAO", FieldType::String, 19},
                           {"USUARIO_REDIRECIONAMENTO", FieldType::String, 30},
                           {"DATA_REDIRECIONAMENTO", FieldType::String, 19}}};
    TDBText T_UsuarioCriacao{this, "USUARIO_CRIACAO"}, T_DataCriacao{this, "DATA_CRIACAO"};
    TDBText T_UsuarioVisto{this, "USUARIO_VISTO"}, T_DataVisto{this, "DATA_VISTO"};
    TDBText T_UsuarioAprovacao{this, "USUARIO_APROVACAO"}, T_DataAprovacao{this, "DATA_APROVACAO"};
    TDBText T_UsuarioRedirecionamento{this, "USUARIO_REDIRECIONAMENTO"};
    TDBText T_DataRedirecionamento{this, "DATA_REDIRECIONAMENTO"};

    TF_Rodape() : TForm("Rodapé")
    {
        // The size is fixed, so the eight texts and their captions have to share the room of one
        // line.
        SetSize(100, 4);
        SetDataSet(&Registro);
        // The first and third pairs are filled; Visto and Redirecionamento stay empty and can give
        // up their room.
        Registro.AppendRecord({{"USUARIO_CRIACAO", "FINANCEIRO"},
                               {"DATA_CRIACAO", "30/12/2026 07:09:16"},
                               {"USUARIO_APROVACAO", "GERENTE"},
                               {"DATA_APROVACAO", "29/12/2026 15:00:00"}});
        SetBody(Row{"Criação", T_UsuarioCriacao, T_DataCriacao, "Visto", T_UsuarioVisto, T_DataVisto, "Aprovação",
                    T_UsuarioAprovacao, T_DataAprovacao, "Redirecionamento", T_UsuarioRedirecionamento,
                    T_DataRedirecionamento, Stretch});
    }
};

TEST(Labels, ManyInALineEachShowTheirWholeText)
{
    User user;
    TF_Rodape form;
    user.Screenshot(form, "Labels_rodape");
    // Just the filled texts are measured, since the empty ones may shrink.
    for (const TDBText* text :
         {&form.T_UsuarioCriacao, &form.T_DataCriacao, &form.T_UsuarioAprovacao, &form.T_DataAprovacao}) {
        const QLabel& label = static_cast<const QLabel&>(*text->Widget());
        // The width that the text needs in the label's own font; a narrower label would cut it
        // short.
        EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text())) << text->Text().toStdString();
    }
    // Confirms that the row really has an empty pair beside the filled ones.
    EXPECT_FALSE(form.T_UsuarioVisto.Text().size());
}

// A read-only text, such as a progress log, has no caret to tell that the keys go to it.
TEST(Logs, AFocusedLogShowsItsFocus)
{
    User user;
    TForm form("Progresso");
    // A second control to take the focus, so that the log can be pictured without it.
    TEdit outro{&form};
    TLog log{&form, {.lines = 4}};
    form.SetBody(Column{outro, log});
    form.Show();
    // Added before the first picture, so that the focus is the one thing that differs between the
    // two.
    log.Add("CTe 101 enviado a SEFAZ.");
    // Draws the widget into an image, which makes any visible sign of the focus count, whatever it
    // looks like.
    const auto picture = [&] { return log.Widget()->grab().toImage(); };
    user.Focus(outro);
    const QImage sem = picture();
    user.Focus(log);
    EXPECT_NE(picture(), sem);
    form.Hide();
}

TEST(Icons, AllExist)
{
    // Starts at 1, leaving out the value 0, and ends at Question, so an icon added after that one
    // would not be checked.
    for (int icon = 1; icon <= static_cast<int>(Icon::Question); ++icon)
        EXPECT_FALSE(Look::IconOf(static_cast<Icon>(icon)).pixmap(16).isNull()) << icon;
}

} // namespace

// A panel that is only looked at, as an editor shows a closed record, while the editor's later steps switch its fields
// on again one by one.
struct TF_Trava : TForm {
    TMemoryTable Registro{this, {{"VALOR", FieldType::Float}, {"ALIQUOTA", FieldType::Float}}};
    TPanel P_Valores{this};
    // Both get a value in the row below, so a refused entry can be told from an empty field.
    TDBEdit E_Valor{this, "VALOR"}, E_Aliquota{this, "ALIQUOTA"};
    TCheckBox C_Libera{this, "Alterar o valor"};
    TButton B_Calcula{this, "Calcula"};
    TSpeedButton B_Pesquisa{this, Icon::Search};
    // Placed outside the panel, to show that the lock reaches no further than its container.
    TEdit E_Fora{this};

    TF_Trava() : TForm("Trava")
    {
        SetDataSet(&Registro);
        Registro.AppendRecord({{"VALOR", 6.0}, {"ALIQUOTA", 12.0}});
        SetBody(Column{Panel{P_Valores, Form{{"Valor", Row{E_Valor, C_Libera}},
                                             {"Alíquota", Row{E_Aliquota, B_Pesquisa, B_Calcula}}}},
                       Form{{"Fora", E_Fora}}});
    }
};

TEST(Locks, ALockedContainerStaysLockedWhateverIsSwitchedOnInItLater)
{
    User user;
    TF_Trava form;
    form.Show();
    // The colour behind the text of an edit, read from the widget itself and so as the user sees
    // it.
    const auto fundo = [](const TControl& edit) { return edit.Widget()->palette().color(QPalette::Base); };
    const QColor travado = Look::ColorOf(Color::Locked), liberado = Look::ColorOf(Rgb(0xFF, 0xFF, 0xAE));

    // Locked first: the calls after it try to switch the fields on and colour them while the lock
    // holds.
    form.P_Valores.SetLocked(true);
    // What the editor's later steps do to the fields of the locked panel.
    form.E_Valor.SetReadOnly(false);
    form.E_Valor.SetColor(Rgb(0xFF, 0xFF, 0xAE));
    // Off and on again, since the second call is the one that could wrongly undo the lock.
    form.E_Aliquota.SetEnabled(false);
    form.E_Aliquota.SetEnabled(true);
    form.E_Aliquota.SetColor(Color::Window);
    form.C_Libera.SetEnabled(true);
    form.B_Calcula.SetEnabled(true);
    form.B_Pesquisa.SetEnabled(true);
    user.Screenshot(form, "Controles_painel_travado");

    // Each edit was given a colour of its own under the lock and must still show the locked one.
    for (TCustomEdit* edit : {&form.E_Valor, &form.E_Aliquota}) {
        EXPECT_EQ(fundo(*edit), travado);
        // It can still be reached and read, but not typed in.
        EXPECT_TRUE(edit->CanFocus());
        // 99 is in neither field, whose values are 6 and 12, so finding it would mean that the
        // keys went through.
        user.TypeAndLeave(*edit, "99");
        EXPECT_NE(edit->Field()->AsFloat(), 99);
    }
    // These were enabled explicitly under the lock and still cannot be used.
    EXPECT_FALSE(form.C_Libera.Usable());
    EXPECT_FALSE(form.B_Calcula.Usable());
    EXPECT_FALSE(form.B_Pesquisa.Usable());
    // The widget has to be disabled too, not just the control's own answer.
    EXPECT_FALSE(form.C_Libera.Widget()->isEnabled());
    // Outside the panel nothing changes.
    EXPECT_TRUE(form.E_Fora.CanFocus());
    EXPECT_NE(fundo(form.E_Fora), travado);

    // Unlocked, each control has what it was last given.
    form.P_Valores.SetLocked(false);
    // The colour set during the lock was kept and shows up now.
    EXPECT_EQ(fundo(form.E_Valor), liberado);
    EXPECT_NE(fundo(form.E_Aliquota), travado);
    // Read-only, enabled and colour settings made under the lock apply from here on, so this value
    // reaches the field.
    user.TypeAndLeave(form.E_Aliquota, "18");
    EXPECT_EQ(form.Registro["ALIQUOTA"].AsFloat(), 18);
    EXPECT_TRUE(form.C_Libera.Usable());
    EXPECT_TRUE(form.B_Calcula.Usable());
    EXPECT_TRUE(form.B_Pesquisa.Usable());
}

// Selected, the blanks of an empty mask would read as spaces, "  /  /    ", unlike every other empty date.
TEST_F(Controls, AFocusedEmptyMaskShowsItsBlanksAndAFilledOneIsSelected)
{
    // The widget may be the line edit itself or a larger one that contains it, as a date edit with
    // a button may be.
    const auto selected = [](TCustomEdit& edit) {
        auto* line = qobject_cast<QLineEdit*>(edit.Widget());
        return (line ? line : edit.Widget()->findChild<QLineEdit*>())->selectedText();
    };
    user.Focus(form.E_Inicio);
    // Nothing has been entered, so the blanks show as underscores and are left unselected.
    EXPECT_EQ(form.E_Inicio.DisplayText(), "__/__/____");
    EXPECT_EQ(selected(form.E_Inicio), "");
    // The digits alone; the mask puts in the slashes.
    user.Type(form.E_Inicio, "02012025");
    user.Focus(form.E_Cep);
    // The mask is filled here, so the focus selects the whole text with its hyphen.
    EXPECT_EQ(selected(form.E_Cep), "79002-000");
    // The same edit as at the start, now filled, is selected when the focus returns.
    user.Focus(form.E_Inicio);
    EXPECT_EQ(selected(form.E_Inicio), "02/01/2025");
    EXPECT_EQ(form.E_Inicio.Date(), EncodeDate(2025, 1, 2));
}

// A typing limit holds the user's keys, never what code or the row puts in: a chosen path longer than the limit is
// shown whole, can be shortened, and takes keys again once it is shorter than the limit.
struct TF_Caminho : TForm {
    TMemoryTable Registro{this, {{"SIGLA", FieldType::String, 4}}};
    // The limit is a setting of this edit; that of E_Sigla comes from the 4 characters of its
    // field.
    TEdit E_Caminho{this, {.maxLength = 8}};
    TDBEdit E_Sigla{this, "SIGLA"};

    TF_Caminho() : TForm("Caminho")
    {
        SetDataSet(&Registro);
        Registro.AppendRecord({{"SIGLA", "SP"}});
        SetBody(Form{{"Caminho", E_Caminho}, {"Sigla", E_Sigla}});
    }
};

TEST(Limits, ATypingLimitCutsNoTextThatCodePutsIn)
{
    User user;
    TF_Caminho form;
    form.Show();
    // 32 characters, four times the limit of 8.
    const QString longo = "/home/usuario/notas/cte-7795.xml";
    form.E_Caminho.SetText(longo);
    EXPECT_EQ(form.E_Caminho.DisplayText(), longo);
    EXPECT_EQ(form.E_Caminho.Text(), longo);

    // At the end of the long text a key adds nothing; after Backspace the text is shorter but still over the limit.
    user.Focus(form.E_Caminho);
    // Puts the caret after the text and drops any selection, as a key typed over a selection would
    // replace the path.
    form.E_Caminho.MoveCaretToEnd();
    user.Type("x");
    EXPECT_EQ(form.E_Caminho.Text(), longo);
    // Deleting works above the limit, but 31 characters are still too many, so the "y" is refused.
    user.Press(Qt::Key_Backspace);
    user.Type("y");
    EXPECT_EQ(form.E_Caminho.Text(), longo.chopped(1));

    // Typed anew, the limit holds.
    user.Type(form.E_Caminho, "/tmp/cte-1.xml");
    // The first 8 of the 14 characters typed; the keys after them are dropped.
    EXPECT_EQ(form.E_Caminho.Text(), "/tmp/cte");

    // The field's size limits the keys the same way, whatever the row holds.
    user.TypeAndLeave(form.E_Sigla, "ABCDEF");
    // The keys replace the "SP" of the row and stop at the field's 4 characters.
    EXPECT_EQ(form.Registro["SIGLA"].AsString(), "ABCD");
}

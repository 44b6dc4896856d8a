/*
 * Runs the editor of one payable title, from showing it to saving it, splitting it into
 * instalments and closing it, and works out its net value. FormShow applies a long series of steps
 * to one shared set of controls, and a later step overrides an earlier one, so their order decides
 * what the user may change. MainTable is set to the title list's own query, so the editor and the
 * list work on the same row, and flags of the list steer both show and close. The checks on
 * required fields, cost apportionment and minimum term stop the action under way by raising.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "platform/core/Guard.h"

namespace {

// One choice of the origin group: legenda is what the user reads, codigo is what the title stores
// in ORIGEM, and academico marks a choice offered only when the academic setting is on.
struct Origem {
    const char* legenda;
    const char* codigo;
    bool academico;
};

// The order here is the order of the radio items. Their positions shift when "C" is left out ("O"
// is then item 5 instead of 6), so the code finds an item by its letter through IndiceOrigem and
// not by a fixed number.
const Origem Origens[] = {
    {"Notas de Entradas", "M", false}, {"Contratos", "T", false},       {"Adiantamento", "A", false},
    {"Outras Despesas", "D", false},   {"Previsões", "P", false},       {"Acadêmico", "C", true},
    {"Conversão", "O", false},         {"Folha Pagamento", "L", false},
};

using Controles = std::initializer_list<TControl*>;

void Habilita(Controles controles, bool habilitado)
{
    for (TControl* controle : controles)
        controle->SetEnabled(habilitado);
}

void SomenteLeitura(Controles controles, bool somenteLeitura)
{
    for (TControl* controle : controles)
        controle->SetReadOnly(somenteLeitura);
}

// A setting counts as on only when it holds exactly 1; another number counts as off.
bool Configurado(const char* coluna)
{
    return LeConfiguracao(coluna).AsInteger() == 1;
}

bool MetodoC()
{
    return LeConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C";
}

// Keeps "no date" apart from a real one, so that LiquidoTituloPagar can skip the rule which needs
// it. The time of day is cut off because date differences are used as whole days.
std::optional<TDateTime> Data(const TField& campo)
{
    if (campo.IsNull())
        return std::nullopt;
    return campo.AsDateTime().DateOnly();
}

} // namespace

// Starts from the face value and adds or takes off each part only when it is above zero, so a
// negative fine, interest or discount is ignored; the slip fee alone is added as it stands. A
// settled title owes 0, whatever its other fields hold.
double LiquidoTituloPagar(const ValoresTituloPagar& t, TDateTime hoje)
{
    if (t.liquidado)
        return 0;
    hoje = hoje.DateOnly();
    double total = t.valor;
    if (t.abatimento > 0)
        total -= t.abatimento;

    // Looked at on a Monday, a due date on the weekend before is not yet overdue. A title without an original due date
    // is not overdue at all: taken as due on the first day of the calendar, it would owe its fine and a daily
    // interest of some forty thousand days.
    if (t.vencimentoOriginal) {
        TDateTime referencia = *t.vencimentoOriginal;
        // DayOfWeek counts from Sunday = 1, so 2 is Monday and 7 is Saturday. The shift is made on
        // Mondays only. A title of 1000 due on Saturday, with a fine of 20 and 1.50 a day, still
        // owes 1000 on Monday; on Tuesday the delay counts from the Saturday itself, 3 days, and
        // it owes 1000 + 20 + 4.50 = 1024.50.
        if (hoje.DayOfWeek() == 2) {
            if (referencia.DayOfWeek() == 7)
                referencia = referencia + 2;
            else if (referencia.DayOfWeek() == 1)
                referencia = referencia + 1;
        }
        const double atraso = hoje - referencia;
        if (atraso > 0) {
            if (t.multa > 0)
                total += t.multa;
            if (t.moraDiaria > 0)
                total += t.moraDiaria * atraso;
        }
    }
    if (t.valorJuros > 0)
        total += t.valorJuros;

    double desconto = 0;
    // The discount still holds on its last day. A percentage is taken on the face value and not on
    // the running total: 5% of 1000 is 50 even when an allowance or a fine has changed the total.
    if (t.dataDesconto && *t.dataDesconto - hoje >= 0 && t.desconto > 0)
        desconto = t.descontoPercentual ? t.desconto / 100 * t.valor : t.desconto;
    double diario = 0;
    // The daily discount pays for each day of advance, so 2.00 a day paid 10 days early gives 20;
    // on the due date and after it there is none.
    if (t.vencimentoOriginal && *t.vencimentoOriginal - hoje > 0 && t.descontoDiario > 0)
        diario = t.descontoDiario * (*t.vencimentoOriginal - hoje);

    // Without an allowance both discounts add up; with one, only the dated discount counts, or the
    // daily one when the dated one is zero. For a value of 1000 with discounts of 50 and 20 the
    // result is 930; with an allowance of 100 as well it is 1000 - 100 - 50 = 850.
    if (t.abatimento <= 0)
        total -= desconto + diario;
    else
        total -= desconto > 0 ? desconto : diario;
    return total + t.taxaBoleto;
}

// Prepares what lasts for the life of the form: field links, events, the instalment dialog and the
// origin items. What depends on a title is left to FormShow, since the same form serves one title
// after another.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe() : TF_DetailGrid2("Título Pagar Detalhe")
{
    Arrange();
    LigaCampos();
    LigaOcorrenciasEAnexos();
    LigaOrigemEFavorecido();
    LigaCustos();
    LigaHistorico();
    F_GerarParcelasContasPagar.Create(*this);
    b_parcela.OnClick = {this, &TF_Titulo_Pagar_Detalhe::b_parcelaClick};
    std::vector<Choice> origens;
    const bool academico = Configurado("utiliza_academico");
    for (const Origem& origem : Origens)
        if (!origem.academico || academico)
            origens.push_back({origem.legenda, origem.codigo});
    RG_Origem.SetItems(origens);
    // An advance can be displayed as the origin of an existing title, but the user cannot pick it.
    RG_Origem.SetItemEnabled(IndiceOrigem("A"), false);

    // Changes to these detail rows stay in memory until ApplyUpdates sends them; ExcluiJa depends
    // on this to take back a refused deletion.
    for (TQuery* detalhe : {&Q_Custo_Titulo_Pagar, &Q_Titulo_Modalidade, &Q_HistoricoOcorrencia, &Q_TituloPagarAnexos})
        detalhe->CachedUpdates = true;
    LigaModalidades();
}

// Gives the position of an origin letter among the items really offered, or -1 when the form was
// built without it, as happens to "C" when utiliza_academico is off.
int TF_Titulo_Pagar_Detalhe::IndiceOrigem(const QString& codigo) const
{
    const auto& itens = RG_Origem.Items();
    for (int i = 0; i < static_cast<int>(itens.size()); ++i)
        if (itens[i].value == codigo)
            return i;
    return -1;
}

bool TF_Titulo_Pagar_Detalhe::Editando() const
{
    return MainTable->Editing();
}

// True while the form was opened from the entry note. Several steps then leave the origin group
// alone, and FormClose skips the apportionment check.
bool TF_Titulo_Pagar_Detalhe::DaNotaEntrada() const
{
    return aberto_pela_nota_entrada;
}

// Where data replication is in use the company of a title cannot be changed here. This sets the
// company field in both directions, so a step that opens it for another reason has to run after
// this one.
void TF_Titulo_Pagar_Detalhe::RegraReplicacao()
{
    const bool replicado = Configurado("utiliza_replicacao_dados");
    DBEdit20.SetEnabled(!replicado);
    DBEdit20.SetReadOnly(replicado);
    b_Empresa.SetEnabled(!replicado);
}

// Ties the detail queries to the key of the current title. It has to run again whenever MainTable
// moves to another title, or the pages would still show the rows of the previous one.
void TF_Titulo_Pagar_Detalhe::AbreDetalhes()
{
    const Variant chave = MainTable["SEQUENCIAL_TITULO_PAGAR"].Value();
    for (TQuery* detalhe :
         {&Q_Custo_Titulo_Pagar, &Q_Titulo_Modalidade, &Q_HistoricoOcorrencia, &Q_TituloPagarAnexos, &Q_Total_Custo})
        detalhe->Reopen({{"SEQUENCIAL_TITULO_PAGAR", chave}});
    AbreHistoricoPagamento();
    AbreHistoricosAprovacao();
    AbreOrigemEConversao();
}

// Brings the controls from whatever state the last title left to the one this title needs. The
// steps are not independent: many open or close the same controls and the last one wins, so a new
// rule belongs after the steps it must override and before those that may override it.
void TF_Titulo_Pagar_Detalhe::FormShow()
{
    TF_Titulo_Pagar& lista = *F_Titulo_Pagar;
    TDataSet& titulo = MainTable;
    const bool novo = MainTable->State() == DataSetState::Insert;
    const auto origem = [&] { return titulo["ORIGEM"].AsString(); };

    // What the last title's show locked for its closed note is the next title's to set.
    DestravaFechado();

    // 1 to 5: the page, the history's statement, the captions, the first field, the list's query.
    pgcObservacao.SetActivePage(tabObservacao);
    ArrumaCompensacao();
    sql_baixa = sql::Q_Baixa;
    if (MetodoC())
        Label6.SetCaption("Movimento");
    // Picks the first of these that is enabled at this point, before the steps below change
    // anything; DBEdit15 is the fallback and is taken without a test.
    FirstTabField = RG_Origem.Enabled()  ? static_cast<TControl*>(&RG_Origem)
                    : DBEdit13.Enabled() ? static_cast<TControl*>(&DBEdit13)
                    : DBEdit20.Enabled() ? static_cast<TControl*>(&DBEdit20)
                                         : static_cast<TControl*>(&DBEdit15);
    TF_DetailGrid2::FormShow();
    plano_contas_unificado = LeConfiguracao("plano_contas_unificado").AsInteger();
    MainTable = lista.Q_TituloPagar;
    PageControl1.SetActivePage(TabSheet1);

    // 6 to 10: formats and the title's details.
    for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO",
                              "DESCONTO", "DESCONTO_DIARIO"})
        titulo[campo].DisplayFormat = titulo["VALOR"].DisplayFormat;
    desvincula_notas = false;
    ArrumaResumoMoedas();
    const QString indice = titulo["CODIGO_INDICE"].AsString();
    // The quotation is shown only for an index that is neither the national currency nor the first
    // foreign one; a title without an index shows none.
    const bool cotacao = !indice.isEmpty() && indice != LeConfiguracao("MOEDA_NACIONAL").AsString() &&
                         indice != LeConfiguracao("MOEDA_ESTRANGEIRA1").AsString();
    Label45.SetVisible(cotacao);
    DBText28.SetVisible(cotacao);
    AbreDetalhes();
    RG_OrigemChange();

    // 11, 12
    if (Editando() && origem().isEmpty())
        titulo["ORIGEM"] = "M";
    if (SelectValue(sql::PedidoCheque, {{"CHAVE", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}}).AsInteger() == 1)
        Inform("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !");

    // 13: the row's state and its approval.
    const bool comNota = IsOneOf(origem(), {"M", "T", "A"});
    const bool aprovacao = Configurado("APROVACAO_PAGAMENTO");
    const bool aprovado = IsOneOf(titulo["SITUACAO_APROVACAO"].AsString(), {"A", "V"});
    // Chooses between a new title, one still awaiting approval and an approved one. With approval
    // switched off, an existing title enters no branch, and its controls are settled by the later
    // steps alone.
    if (novo) {
        if (!DaNotaEntrada())
            RG_Origem.SetEnabled(true);
        Habilita({&DBEdit20, &b_Empresa, &DBEdit15, &B_Especie, &DBEdit1, &DBDateEdit2, &DBDateEdit3, &DBEdit4,
                  &b_indice, &DBEdit7, &DBEdit2, &b_Fornecedor},
                 true);
        Label32.SetVisible(comNota);
        TabSheet6.SetTabVisible(comNota);
    } else if (aprovacao && !aprovado) {
        if (!DaNotaEntrada())
            RG_Origem.SetEnabled(true);
        Habilita({&DBEdit15, &B_Especie, &DBEdit1, &DBDateEdit2, &DBDateEdit3, &DBEdit4, &b_indice, &DBEdit7, &DBEdit2,
                  &b_Fornecedor, &AdrockDBCalcEdit4, &DBComboBox1, &DBDateEdit4},
                 true);
        Label32.SetVisible(comNota);
        TabSheet6.SetTabVisible(comNota);
        RegraReplicacao();
    } else if (aprovacao) {
        // An approved title is closed except for DBEdit1 and its remarks. A forecast ("P") stays
        // open even when approved, apart from its TabSheet6.
        if (origem() != "P") {
            Habilita({&DBEdit13, &B_Local, &DBEdit15, &B_Especie, &DBDateEdit1, &DBDateEdit2, &DBDateEdit3, &DBEdit4,
                      &b_indice, &DBEdit7, &DBEdit2, &b_Fornecedor, &AdrockDBCalcEdit4, &DBComboBox1, &DBDateEdit4},
                     false);
            if (!DaNotaEntrada())
                RG_Origem.SetEnabled(false);
            DBEdit1.SetEnabled(true);
            TabSheet6.SetTabVisible(true);
            SomenteLeitura({&edmObservacao, &edmObservacaoPagEletronico}, false);
        } else {
            if (!DaNotaEntrada())
                RG_Origem.SetEnabled(true);
            Habilita({&DBEdit15, &B_Especie, &DBEdit1, &DBDateEdit2, &DBDateEdit3, &DBEdit4, &b_indice, &DBEdit7},
                     true);
            TabSheet6.SetTabVisible(false);
        }
        RegraReplicacao();
        // The user's right to change the cost distribution is kept in altera_distribuicao, which
        // AtivaDesativaControle reads further down, so this must come before that call.
        const Variant distribuicao = SelectValue(sql::AlteraDistribuicao, {{"USUARIO", Trim(UsuarioBanco())}});
        if (!distribuicao.IsNull()) {
            altera_distribuicao = distribuicao.AsInteger() != 0;
            Habilita({&b_adiciona, &b_modifica, &b_exclui}, altera_distribuicao);
        }
    }

    // 14 to 19
    if (!titulo["DATA_INTEGRACAO"].IsNull() && titulo["NUMERO_RECNO_DATAFLEX"].AsInteger() != 0 && !DaNotaEntrada())
        RG_Origem.SetEnabled(true);
    gerou_parcela = 0;
    if (DaNotaEntrada() && flag_nota_entrada == "Adiciona") {
        // Without the note's payment terms the user types the due date of the new title.
        if (insere_vencimento_nota_entrada.isEmpty()) {
            titulo["DATA_VENCIMENTO_ORIGINAL"].Clear();
            titulo["DATA_VENCIMENTO"].Clear();
        }
        // A refused location or company stops its own rule, not the rest of the show.
        Guarded([this] { DBEdit13.OnExit(); });
        Guarded([this] { DBEdit20.OnExit(); });
        if (DBDateEdit2.CanFocus())
            DBDateEdit2.SetFocus();
    }
    // This sets most of the same controls again from AtivaOuDesativa. When that flag is on,
    // DBEdit13, DBEdit4 and others closed by the approval branch are open again after it, so
    // limits meant to last have to follow this call.
    AtivaDesativaControle();
    if (MetodoC()) {
        auto integracao = CriaQuery(sql::IntegracaoTitulo, {{"CHAVE", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}});
        const bool integrado = !integracao.IsEmpty() && !integracao["NUMERO_RECNO_DATAFLEX"].IsNull();
        if (integrado)
            Habilita({&DBEdit13, &B_Local, &DBEdit2, &b_Fornecedor}, true);
        // The days to the due date only judge a stored title: a new one keeps its location as the steps before left it.
        if (Editando()) {
            const bool alterando = MainTable->State() == DataSetState::Edit;
            // For an existing title the location opens from 2 days before the due date upwards and
            // closes at 1 or less. An integrated title skips that test, and the condition after it
            // can still reopen the location, as when the approval is "N".
            if (integrado)
                Habilita({&DBEdit13, &B_Local}, true);
            else if (alterando)
                Habilita({&DBEdit13, &B_Local}, integracao["DIAS"].AsFloat() > 1);
            if (alterando && (lista.titulo || integracao["SITUACAO_APROVACAO"].AsString() == "N"))
                Habilita({&DBEdit13, &B_Local}, true);
        }
    }

    // 20: the sales return gives the title its company, customer and value.
    if (lista.utiliza_devolucao == 1) {
        titulo["CODIGO_EMPRESA"] = lista.v_EmpresaDevolucao;
        titulo["CODIGO_FORNECEDOR"] = lista.v_ClienteDevolucao;
        titulo["RAZAO_SOCIAL_FORNECEDOR"] =
            BuscaCampo("TALVO_MAT.Fornecedor", "Razao_Social", "Codigo_Fornecedor", lista.v_ClienteDevolucao);
        titulo["VALOR"] = lista.v_ValorDevolucao;
        titulo["DATA_EMISSAO"] = DataHoraServidor();
        B_Novo.SetEnabled(false);
        Novo1.SetEnabled(false);
        DBEdit1.SetFocus();
    }

    // 21 to 25
    if (DBEdit4.Enabled())
        Habilita({&DBEdit4, &b_indice}, Q_Baixa.IsEmpty());
    // Undoes RegraReplicacao for a new title, which needs a company before it can be stored. For
    // origin "M" the company is closed again near the end.
    if (novo) {
        DBEdit20.SetEnabled(true);
        DBEdit20.SetReadOnly(false);
        b_Empresa.SetEnabled(true);
    }
    AplicaLocalCobrancaUsuario();
    Panel12.SetVisible(plano_contas_unificado == 1);
    DBGrid2["DESCRICAO_EMPENHO"].SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    // A converted title keeps its origin for good, so the whole group is closed; for the others
    // only that single choice is withheld.
    if (origem() != "O")
        RG_Origem.SetItemEnabled(IndiceOrigem("O"), false);
    else
        RG_Origem.SetEnabled(false);
    if (Editando())
        RG_Origem.SetItemEnabled(IndiceOrigem("L"), false);

    // 26: a payroll title only takes its remark for the electronic payment.
    if (origem() == "L") {
        Habilita({&DBEdit1,       &DBEdit2,       &DBEdit13,    &DBEdit15,          &DBEdit18,     &DBEdit20,
                  &DBEdit4,       &DBEdit7,       &dbMultaPerc, &dbMoraPerc,        &DBEdit12,     &DBEdit8,
                  &DBEdit9,       &DBEdit14,      &DBEdit11,    &DBEdit16,          &DBEdit10,     &dbEdtTaxaBoleto,
                  &dbdtDocumento, &B_Local,       &b_Empresa,   &B_Especie,         &b_Fornecedor, &B_Contrato,
                  &b_Matricula,   &b_indice,      &b_Banco,     &DBDateEdit1,       &DBDateEdit2,  &DBDateEdit3,
                  &DBDateEdit4,   &edmObservacao, &DBComboBox1, &AdrockDBCalcEdit4, &RG_Origem},
                 false);
        edmObservacaoPagEletronico.SetReadOnly(false);
    }

    // 27 to 29
    VerificaFechamentoCambio();
    RG_Origem.SetItemEnabled(IndiceOrigem("A"), false);
    if (origem() == "A")
        Habilita({&RG_Origem, &DBEdit2, &b_Fornecedor, &b_parcela}, false);
    desabilita_origem_avulso();

    // 30: changed from the list, a title keeps what identifies it.
    if (MainTable->State() == DataSetState::Edit && lista.Visible())
        Habilita({&DBEdit20, &b_Empresa, &DBEdit15, &B_Especie, &DBEdit1, &DBEdit2, &b_Fornecedor, &DBDateEdit2,
                  &DBDateEdit3, &DBEdit4, &b_indice, &DBEdit7, &DBEdit11, &RG_Origem, &AdrockDBCalcEdit4, &DBDateEdit4},
                 false);

    // 31: a closed note or a tax entry leaves only the changes of its lines.
    if (v_nota_entrada_fechado || !titulo["SEQUENCIAL_TRIBUTACAO_ENTRADA"].IsNull()) {
        // The controls are locked while the captures are evaluated, and the stored function is
        // what unlocks them, run later by DestravaFechado. The exceptions below have to follow the
        // lock, or it would close them too.
        destravaFechado = [painel = TravaControles(Panel1), paginas = TravaControles(PageControl1)] {
            paginas();
            painel();
        };
        Habilita({&b_modifica, &SpeedButton2}, true);
        Habilita({&b_adiciona, &b_parcela, &SpeedButton3, &b_exclui}, false);
        if (v_nota_entrada_fechado) {
            Habilita({&AdrockDBCalcEdit4, &DBComboBox1}, false);
        } else {
            SomenteLeitura({&edmObservacao, &edmObservacaoPagEletronico}, false);
            Habilita({&edmObservacao, &edmObservacaoPagEletronico, &SpeedButton3, &TabSheet5, &b_add_ocorrencia,
                      &b_del_ocorrencia},
                     true);
        }
    }

    // 32 to 34
    habilita_origem_previsao();
    if (origem() == "T") {
        B_Novo.SetVisible(false);
        B_Novo.SetEnabled(false);
        Novo1.SetVisible(false);
        Novo1.SetEnabled(false);
    }
    // Company and supplier of a title from an entry note are closed this late so that no earlier
    // step leaves them open, not even the one for new titles.
    if (origem() == "M")
        Habilita({&DBEdit20, &b_Empresa, &DBEdit2, &b_Fornecedor}, false);

    // 36
    AplicaHabilitacaoDataEmissao();
    ExibeOrdemVendaCompensacao();
}

// Empties the stored function before calling it, so a lock is undone once: after FormClose has run
// it, the call at the start of the next show finds nothing to do.
void TF_Titulo_Pagar_Detalhe::DestravaFechado()
{
    if (const auto destrava = std::exchange(destravaFechado, nullptr))
        destrava();
}

// Opens or closes the editing controls as a whole, following AtivaOuDesativa. In the closed state
// it makes two exceptions: the cost buttons stay as they are for a user with altera_distribuicao,
// and a user allowed to change approved titles gets part of the fields back.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle()
{
    if (AtivaOuDesativa) {
        RegraReplicacao();
        Habilita({&DBEdit13, &B_Local}, true);
        if (!DaNotaEntrada()) {
            RG_Origem.SetReadOnly(false);
            B_Novo.SetVisible(true);
        }
        for (TMenuItem* item : {&Novo1, &Adiciona1, &Modifica1, &Exclui1})
            item->SetEnabled(true);
        Habilita({&b_parcela,  &b_adiciona,  &b_modifica,      &b_exclui, &DBEdit4,          &dbMultaPerc,
                  &dbMoraPerc, &DBEdit12,    &DBEdit8,         &DBEdit9,  &DBEdit16,         &DBEdit10,
                  &DBEdit11,   &DBEdit14,    &b_indice,        &b_Banco,  &b_add_ocorrencia, &b_del_ocorrencia,
                  &DBEdit1,    &b_Matricula, &dbEdtTaxaBoleto, &grdAnexos},
                 true);
        SomenteLeitura({&edmObservacao, &edmObservacaoPagEletronico}, false);
        return;
    }

    Habilita({&DBEdit13, &B_Local}, false);
    if (!DaNotaEntrada())
        RG_Origem.SetReadOnly(true);
    b_parcela.SetEnabled(true);
    if (!altera_distribuicao)
        Habilita({&b_adiciona, &b_modifica, &b_exclui}, false);
    for (TMenuItem* item : {&Novo1, &Adiciona1, &Modifica1, &Exclui1})
        item->SetEnabled(false);
    Habilita({&B_Novo, &DBEdit4, &dbMultaPerc, &dbMoraPerc, &DBEdit12, &DBEdit8, &DBEdit9, &DBEdit16, &DBEdit10,
              &DBEdit11, &DBEdit14, &b_indice, &b_Banco, &dbEdtTaxaBoleto},
             false);
    RegraReplicacao();
    // Active is tested first because a closed query has no row to read the permission from; closed
    // then simply means not allowed.
    const bool alteraAprovado = F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.Active() &&
                                F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo["ALTERA_TITULO_PAGAR"].AsInteger() != 0;
    if (alteraAprovado) {
        Habilita({&DBEdit15, &DBEdit2, &B_Especie, &b_Fornecedor, &DBDateEdit2, &DBDateEdit3, &DBEdit7,
                  &AdrockDBCalcEdit4, &DBComboBox1, &DBDateEdit4, &DBEdit1, &b_Matricula},
                 true);
        edmObservacao.SetReadOnly(false);
        edmObservacaoPagEletronico.SetReadOnly(true);
    } else {
        Habilita({&DBEdit15, &DBEdit2, &B_Especie, &b_Fornecedor, &DBDateEdit1, &DBDateEdit2, &DBDateEdit3, &DBEdit7,
                  &AdrockDBCalcEdit4, &DBComboBox1, &DBDateEdit4, &DBEdit1, &b_Matricula},
                 false);
        SomenteLeitura({&edmObservacao, &edmObservacaoPagEletronico}, true);
    }
}

// For an expense or a forecast opened from the visible list, "D" is left as the open choice. A
// forecast still shows "P" as its origin, but once moved to "D" it cannot be moved back by hand.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    if (!F_Titulo_Pagar->Visible() || !IsOneOf(MainTable["ORIGEM"].AsString(), {"D", "P"}))
        return;
    for (const char* codigo : {"M", "T", "A", "P", "C", "O"})
        RG_Origem.SetItemEnabled(IndiceOrigem(codigo), false);
    RG_Origem.SetItemEnabled(IndiceOrigem("D"), true);
}

// Lets a stored forecast with approval "N" or "V" be edited and turned into another expense: its
// fields open and "D" becomes selectable. It leaves at once for a new title, since the state must
// be Edit and not Insert.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao()
{
    if (MainTable->State() != DataSetState::Edit || RG_Origem.Value() != "P" ||
        !IsOneOf(MainTable["SITUACAO_APROVACAO"].AsString(), {"N", "V"}))
        return;
    Habilita({&DBDateEdit2, &DBDateEdit3, &DBEdit7, &DBEdit1, &DBEdit15, &B_Especie, &edmObservacao,
              &edmObservacaoPagEletronico, &b_adiciona, &b_modifica, &b_exclui, &RG_Origem},
             true);
    for (const char* codigo : {"M", "T", "A", "P", "C", "O"})
        RG_Origem.SetItemEnabled(IndiceOrigem(codigo), false);
    RG_Origem.SetItemEnabled(IndiceOrigem("D"), true);
}

// Applies only to origin "M". A user with a collection location of their own gets it filled in and
// cannot change it; a user without one may choose freely.
void TF_Titulo_Pagar_Detalhe::AplicaLocalCobrancaUsuario()
{
    if (MainTable["ORIGEM"].AsString() != "M")
        return;
    auto local = CriaQuery(sql::LocalCobrancaUsuario,
                           {{"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}, {"USUARIO", Trim(UsuarioBanco())}});
    if (local.IsEmpty()) {
        Habilita({&DBEdit13, &B_Local}, true);
        return;
    }
    // A location already stored is kept, even if it differs from the user's own; only a new title
    // or one with location 0 is filled.
    if (MainTable->State() == DataSetState::Insert || MainTable["CODIGO_EMPRESA_LOCAL"].AsInteger() == 0) {
        MainTable["CODIGO_EMPRESA_LOCAL"] = local["CODIGO_EMPRESA_LOCAL"].Value();
        MainTable["RAZAO_SOCIAL_LOCAL"] = local["RAZAO_SOCIAL"].Value();
    }
    Habilita({&DBEdit13, &B_Local}, false);
}

void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const Variant& empresa, TControl& foco)
{
    if (SelectValue(sql::EmpresaPermitida, {{"EMPRESA", empresa}}).AsInteger() == 0) {
        // The focus moves before Raise, because nothing after it would run.
        if (foco.CanFocus())
            foco.SetFocus();
        Raise("Empresa não permitida!");
    }
}

// Shows the exchange closing only for a title in a currency other than the national one. When the
// panel is hidden, its two fields are emptied, so MainTable is put into edit first if it is not
// there yet.
void TF_Titulo_Pagar_Detalhe::VerificaFechamentoCambio()
{
    bool visivel = false;
    try {
        const Variant nacional = SelectValue(sql::MoedaNacional);
        visivel = !nacional.IsNull() && MainTable["CODIGO_INDICE"].AsString() != nacional.AsString();
    } catch (const Exception&) {
        visivel = false; // a currency that cannot be read shows no exchange closing
    }
    pnlFechamentoCambio.SetVisible(visivel);
    if (visivel)
        return;
    if (!Editando())
        MainTable->Edit();
    MainTable["DATA_FECHAMENTO_CAMBIO"].Clear();
    MainTable["VALOR_FECHAMENTO_CAMBIO"] = 0;
}

void TF_Titulo_Pagar_Detalhe::AplicaHabilitacaoDataEmissao()
{
    DBDateEdit1.SetEnabled(F_Titulo_Pagar->habilitarDataEmissao(*MainTable));
}

void TF_Titulo_Pagar_Detalhe::ExibeOrdemVendaCompensacao()
{
    pnlOrdemVenda.SetVisible(
        SelectValue(sql::Compensacoes, {{"CHAVE", MainTable["SEQUENCIAL_TITULO_PAGAR"].Value()}}).AsInteger() > 0);
}

QString TF_Titulo_Pagar_Detalhe::BuscaCifraMoeda(const Variant& indice)
{
    return SelectValue(sql::CifraMoeda, {{"CODIGO_MOEDA", indice}}).AsString();
}

double TF_Titulo_Pagar_Detalhe::CotacaoIndiceHoje(const Variant& indice)
{
    const Variant cotacao =
        SelectValue(sql::CotacaoIndice, {{"INDICE", indice}, {"DATA", DataHoraServidor().DateOnly()}});
    // Without a quotation for today the factor is 1, which leaves a value multiplied by it
    // unchanged.
    return cotacao.IsNull() ? 1 : cotacao.AsFloat();
}

// Feeds LiquidoTituloPagar from the row in memory, so values typed but not saved yet already
// count.
double TF_Titulo_Pagar_Detalhe::CalculaLiquidoTitulo()
{
    const TDataSet& t = MainTable;
    return LiquidoTituloPagar({.liquidado = !t["DATA_BAIXA"].IsNull(),
                               .valor = t["VALOR"].AsFloat(),
                               .abatimento = t["ABATIMENTO"].AsFloat(),
                               .multa = t["MULTA"].AsFloat(),
                               .moraDiaria = t["MORA_DIARIA"].AsFloat(),
                               .valorJuros = t["VALOR_JUROS"].AsFloat(),
                               .desconto = t["DESCONTO"].AsFloat(),
                               .descontoDiario = t["DESCONTO_DIARIO"].AsFloat(),
                               .taxaBoleto = t["TAXA_BOLETO"].AsFloat(),
                               .descontoPercentual = t["DESC_TIPO_DESCONTO"].AsString() == "%",
                               .vencimentoOriginal = Data(t["DATA_VENCIMENTO_ORIGINAL"]),
                               .dataDesconto = Data(t["DATA_DESCONTO"])},
                              Today());
}

// Refreshes two figures from different sources: the updated value comes from the stored title, the
// net value from the row being edited. Outside editing neither is written, since the row would
// refuse it.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido()
{
    const Variant atualizado =
        SelectValue(sql::Q_ValorAtualizado,
                    {{"CHAVE", MainTable["SEQUENCIAL_TITULO_PAGAR"].Value()}, {"HOJE", DataHoraServidor().DateOnly()}});
    if (!Editando())
        return;
    // A title not stored yet has no updated value in the database: the one shown since its value was typed stays.
    if (!atualizado.IsNull())
        MainTable["VALOR_ATUALIZADO"] = atualizado;
    MainTable["VALOR_LIQUIDO"] = CalculaLiquidoTitulo();
}

// Saves at once and returns to edit, so that the user can go on with the same title. The row is
// therefore still in edit afterwards, and FormClose cancels that state at the end.
void TF_Titulo_Pagar_Detalhe::Gravar(TQuery& query)
{
    GravaJa(query);
    query.Edit();
}

// Builds the cost rows of a title from those of its entry note. It does so when there are none yet
// or when the value changed: with rows present and 500 both stored and typed it leaves, while 650
// typed over 500 builds them again.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    // Moving the focus makes DBEdit7 hand over what was typed, so the comparison below sees the
    // new value.
    if (DBEdit7.Focused())
        dbMultaPerc.SetFocus();
    TQuery& titulo = MainTable;
    const Variant chave = titulo["SEQUENCIAL_TITULO_PAGAR"].Value();
    if (titulo["SEQUENCIAL_NOTA_ENTRADA"].IsNull())
        return;
    const bool valorMudou = SelectValue(sql::ValorGravado, {{"CHAVE", chave}}).AsFloat() != titulo["VALOR"].AsFloat();
    if (!Q_Custo_Titulo_Pagar.IsEmpty() && !valorMudou)
        return;
    const Variant inicio = SelectValue(sql::DataSistemaCustoNE);
    // Titles issued before the start date of the cost system get no rows; one issued on that very
    // day does.
    if (inicio.IsNull() || inicio.AsDateTime() > titulo["DATA_EMISSAO"].AsDateTime())
        return;

    // The value goes to the table and the title is saved in one transaction, so that a refused save leaves neither.
    TDatabase& banco = titulo.Database();
    // If a caller already has a transaction open, this work joins it, and both commit and rollback
    // are left to that caller.
    const bool propria = !banco.InTransaction();
    if (propria)
        banco.StartTransaction();
    try {
        if (titulo.State() == DataSetState::Edit) {
            ExecSQL(sql::AtualizaValor, {{"VALOR", titulo["VALOR"].Value()}, {"CHAVE", chave}});
            Gravar(titulo);
        }
        ExecSQL(sql::GeraCustoNota, {{"SEQUENCIAL_NOTA_ENTRADA", titulo["SEQUENCIAL_NOTA_ENTRADA"].Value()},
                                     {"SEQUENCIAL_TITULO_PAGAR", chave},
                                     {"DATA_VENCIMENTO", DBDateEdit3.Date()}});
    } catch (...) {
        if (propria && banco.InTransaction())
            banco.Rollback();
        // Passed on so that the caller stops too: b_parcelaClick must not open the instalments,
        // nor B_NovoClick a new title, after a failed generation.
        throw;
    }
    if (propria)
        banco.Commit();
    Q_Custo_Titulo_Pagar.Reopen({{"SEQUENCIAL_TITULO_PAGAR", chave}});
}

// Demands that the cost rows add up to the title's value, for document types whose setting
// requires it. A title with value 0 or a closed editor is not checked.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    TQuery& titulo = MainTable;
    if (!AtivaOuDesativa || titulo["VALOR"].AsFloat() == 0)
        return;
    if (SelectValue(sql::ObrigaRateio, {{"ESPECIE", titulo["CODIGO_ESPECIE"].Value()}}).AsInteger() != 1)
        return;
    const QString total =
        FormatFloat("##,###,###,##0.00",
                    SelectValue(sql::TotalRateio, {{"CHAVE", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}}).AsFloat());
    const QString valor = FormatFloat("##,###,###,##0.00", titulo["VALOR"].AsFloat());
    // Both sums are compared as text with two decimals, so binary rounding does not matter: 0.1 +
    // 0.2 and 0.3 both read 0.30 and agree, while 99.99 against 100.00 is refused.
    if (total == valor)
        return;
    // The instalments stop here, and the editor goes back to this title rather than to one made before.
    if (F_GerarParcelasContasPagar)
        F_GerarParcelasContasPagar->v_new_sequencial = 0;
    if (!titulo.Editing())
        titulo.Edit();
    Refuse("O total do rateio custo ( " + total + " ) não confere com o \nvalor do título ( " + valor + " ) !",
           Msg::Error);
}

// Deletes the current row and sends the deletion at once. If the database refuses it,
// CancelUpdates brings the row back to the grid; CommitUpdates clears the cache only after
// success, so the same deletion is not sent twice.
void TF_Titulo_Pagar_Detalhe::ExcluiJa(TQuery& linhas)
{
    try {
        linhas.Delete();
        linhas.ApplyUpdates();
    } catch (...) {
        linhas.CancelUpdates();
        throw;
    }
    linhas.CommitUpdates();
}

void TF_Titulo_Pagar_Detalhe::VerificaTitulo()
{
    TQuery& titulo = MainTable;
    if (IsBlank(titulo["NUMERO_TITULO"].AsString()))
        Refuse("Numero do Titulo Precisa Ser Preenchido !", Msg::Error);
    if (IsBlank(titulo["CODIGO_ESPECIE"].AsString()))
        Refuse("Espécie de Título não permitida para o usuário! Por favor, verifique!", Msg::Error);
}

// Puts the required fields in front of the base save, so callers that skip the save button, such
// as FormClose and b_parcelaClick, are checked as well.
void TF_Titulo_Pagar_Detalhe::Grava()
{
    VerificaTitulo();
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick()
{
    TQuery& titulo = MainTable;
    // Checked before the switch to edit, so a refusal leaves the state of the row as it was.
    VerificaTitulo();
    if (!titulo.Editing())
        titulo.Edit();
    if (F_Titulo_Pagar->utiliza_devolucao == 1) {
        // The rule of the field being typed in runs first, as the base form's save runs it, so that a sales return
        // does not store a value its own rule would have refused or completed.
        ExecutaOnExit();
        Gravar(titulo);
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick();
}

// Finishes the current title first: its costs are generated and checked, and a refusal there means
// that no new title is started. The controls are opened after the base call because the previous
// title may have left them closed.
void TF_Titulo_Pagar_Detalhe::B_NovoClick()
{
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!Editando())
        MainTable->Edit();
    TF_DetailGrid2::B_NovoClick();
    b_parcela.SetEnabled(true);
    if (B_Novo.Enabled() && RG_Origem.CanFocus())
        RG_Origem.SetFocus();
    DBEdit20.SetEnabled(true);
    DBEdit20.SetReadOnly(false);
    Habilita({&b_Empresa, &AdrockDBCalcEdit4, &DBDateEdit4, &edmObservacao, &edmObservacaoPagEletronico}, true);
}

// Saves the title, lets the dialog create the instalments and then reloads the editor. The costs
// come before the save, and only an open, unsettled title in edit is saved at all.
void TF_Titulo_Pagar_Detalhe::b_parcelaClick()
{
    TQuery& titulo = MainTable;
    if (DBEdit7.IsEmpty()) {
        ShowError("Valor deve ser digitado !");
        DBEdit4.SetFocus();
        return;
    }
    GeraCustoTituloPagar();
    if (AtivaOuDesativa && titulo["DATA_BAIXA"].IsNull() && titulo.Editing()) {
        if (ModoDevolucao())
            Gravar(titulo);
        else
            Grava();
    }

    // The dialog is a single instance reused for each title, so its fields are set again before
    // each showing and nothing from the last use stays.
    TF_GerarParcelasContasPagar& parcelas = *F_GerarParcelasContasPagar;
    parcelas.Edit1.SetText("1");
    parcelas.Label7.SetCaption(FormatFloat("##,###,##0.00", titulo["VALOR"].AsFloat()));
    parcelas.cxDateEdit1.SetDate(DBDateEdit2.Date());
    for (TControl* contrato : {&parcelas.Label5, &parcelas.Label6, &parcelas.Label8, &parcelas.DBText1})
        contrato->SetVisible(false);
    parcelas.AdrockRadioGroup1.SetItemIndex(2);
    parcelas.ShowModal();

    // Read before the Close below, which drops the row. With v_new_sequencial at 0 the same title
    // comes back, say 812; if the dialog leaves 990 there, the editor goes on with 990.
    const Variant chave =
        parcelas.v_new_sequencial != 0 ? Variant(parcelas.v_new_sequencial) : titulo["SEQUENCIAL_TITULO_PAGAR"].Value();
    TF_Titulo_Pagar& lista = *F_Titulo_Pagar;
    titulo.Close();
    if (!lista.GetSQLPrincipal().isEmpty())
        titulo.SetSQL(lista.GetSQLPrincipal());
    titulo.SetParams({{"EMPRESA", 0},
                      {"USUARIO", Trim(UsuarioBanco())},
                      {"CHAVE", chave},
                      {"ABERTO", "S"},
                      {"LIQUIDADO", "S"},
                      {"VENCIDO", "S"}});
    titulo.Open();
    titulo.Edit();
    Q_Custo_Titulo_Pagar.Reopen({{"SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    PageControl1.SetActivePage(TabSheet1);
    if (DBDateEdit2.CanFocus())
        DBDateEdit2.SetFocus();
    // Tells FormClose that the list is out of date and must be searched again.
    gerou_parcela = 1;
}

// Settles unsaved changes first, then runs the closing checks, and only then unlocks the controls.
// A refused check or a cancelled question leaves before the unlocking, so the title on screen
// keeps its limits.
void TF_Titulo_Pagar_Detalhe::FormClose(CloseAction& action)
{
    TQuery& titulo = MainTable;
    TF_Titulo_Pagar& lista = *F_Titulo_Pagar;
    // What is typed in the focused field counts, as on every editor; a new title that its opener filled is asked about
    // even when the user typed nothing.
    const auto alterado = [&] {
        return titulo.CachedUpdates && (TemAlteracoes() || titulo.UpdatesPending() || RegistroAlterado(titulo));
    };
    nao_gravou = false;

    // For a sales return the question is only yes or no. After a no nothing is written, and the
    // Cancel at the end drops the changes.
    if (lista.utiliza_devolucao == 1) {
        if (alterado() && Confirm("Dados alterados. Deseja gravar o registro?")) {
            VerificaTitulo();
            if (titulo.Editing())
                titulo.Post();
            titulo.ApplyUpdates();
        }
    } else if (!NO_Update && alterado()) {
        switch (MessageDlg("Dados alterados. Deseja gravar o registro?", Msg::Confirmation, Answers::YesNoCancel)) {
        case Answer::Yes:
            Grava();
            break;
        case Answer::No:
            Cancela();
            desvincula_notas = false;
            nao_gravou = true;
            break;
        default:
            // Keeps the form open; the return matters, as the code below would otherwise unlock
            // and cancel a title still being edited.
            action = CloseAction::None;
            return;
        }
    }

    if (AtivaOuDesativa) {
        if (!DaNotaEntrada())
            Verifica_Rateio();
        // After instalments were made, the filters and the search text are reset before the search
        // runs, since the old ones could leave the new titles out of the list.
        if (gerou_parcela == 1) {
            lista.Q_TituloPagar.Close();
            lista.Q_TituloPagar.Param("CHAVE") = 0;
            lista.Combo_Empresa.SetKeyValue(0);
            lista.CheckBox1.SetChecked(true);
            lista.CheckBox2.SetChecked(false);
            lista.CheckBox3.SetChecked(false);
            lista.ComboBox1.SetItemIndex(0);
            lista.ComboBox2.SetItemIndex(0);
            lista.Word_Search.SetText("");
            lista.B_Pesquisa.Click();
        }
        PrazoMinimo();
    }

    // What the show locked opens again for the next title.
    DestravaFechado();
    // DBDateEdit1 is not in this list, because FormShow decides it anew for each title in
    // AplicaHabilitacaoDataEmissao.
    Habilita({&DBEdit1,     &DBEdit2,           &DBEdit13,      &DBEdit15,
              &DBEdit18,    &DBEdit20,          &DBEdit4,       &DBEdit7,
              &dbMultaPerc, &dbMoraPerc,        &DBEdit12,      &DBEdit8,
              &DBEdit9,     &DBEdit14,          &DBEdit11,      &DBEdit16,
              &DBEdit10,    &dbEdtTaxaBoleto,   &dbdtDocumento, &B_Local,
              &b_Empresa,   &B_Especie,         &b_Fornecedor,  &B_Contrato,
              &b_Matricula, &b_indice,          &b_Banco,       &DBDateEdit2,
              &DBDateEdit3, &DBDateEdit4,       &edmObservacao, &edmObservacaoPagEletronico,
              &DBComboBox1, &AdrockDBCalcEdit4, &RG_Origem},
             true);
    // The row may still be in edit without any change by the user, through Gravar or
    // VerificaFechamentoCambio, and the list shares this query, so it is released here.
    if (titulo.Active() && titulo.Editing())
        titulo.Cancel();
}

// Refuses a due date too close to the issue date. A minimum of 0 or less means no limit, a title
// that is the target of a conversion is exempt, and a term equal to the minimum passes.
void TF_Titulo_Pagar_Detalhe::PrazoMinimo()
{
    TQuery& titulo = MainTable;
    if (!titulo.Active() || titulo.IsEmpty())
        return;
    auto prazo = CriaQuery(sql::PrazoMinimo, {{"LOCAL", titulo["CODIGO_EMPRESA_LOCAL"].Value()},
                                              {"VENCIMENTO", titulo["DATA_VENCIMENTO"].Value()},
                                              {"EMISSAO", titulo["DATA_EMISSAO"].Value()}});
    double minimo = prazo["MINIMO"].AsFloat();
    const double dias = prazo["DIAS"].AsFloat();
    const Variant chave = titulo["SEQUENCIAL_TITULO_PAGAR"].Value();
    if (!titulo.UpdatesPending() && !RegistroAlterado(titulo))
        return;
    const double empenho =
        SelectValue(sql::PrazoMinimoEmpenho, {{"CHAVE", chave}, {"EMPRESA", titulo["CODIGO_EMPRESA"].Value()}})
            .AsFloat();
    // A minimum from the commitment replaces that of the location, even when it is 0. With 5 for
    // the location, -1 keeps 5 and refuses a term of 3 days, while 0 switches the check off.
    if (empenho >= 0)
        minimo = empenho;
    if (minimo <= 0 || dias >= minimo || RegistroAlterado(titulo) ||
        SelectValue(sql::DestinoConversao, {{"CHAVE", chave}}).AsInteger() > 0)
        return;
    // The page is brought to the front first, because the refusal points the user to DBDateEdit2.
    PageControl1.SetActivePage(TabSheet1);
    Refuse("O prazo de vencimento deve ser maior que " + FormatFloat("0", minimo) + " dias!", DBDateEdit2,
           Msg::Information);
}

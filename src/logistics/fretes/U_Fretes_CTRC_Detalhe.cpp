/*
 * Runs the editing of one freight bill: it connects the form's fields to searches and exit
 * handlers, gives a new bill its defaults, and derives the CFOP, freight value, tax base and total
 * from what is entered. The constructor wires the events once; FormShow then prepares each opening
 * and, for an existing bill, replays several exit handlers to rebuild the captions and the price
 * per tonne, which the row does not supply by itself. The handlers read a key from MainTable,
 * query its record and write the results back to the same row. Order matters between them: the
 * sender's handler fills the state caption that the CFOP derivation reads, and a rural property's
 * handler overwrites what the party's handler has shown.
 */
#include "logistics/fretes/U_Fretes_CTRC_Detalhe.h"

#include "logistics/fretes/U_Frete_CTRC_Nota.h"
#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_Fretes_CTRC_Detalhe.sql.h"

using sql = U_Fretes_CTRC_Detalhe_sql;

namespace {

/// Round half to even at `casas` decimals.
double Arredonda(double valor, int casas)
{
    const double escala = std::pow(10.0, casas);
    // The rounding follows the current floating-point mode, which by default takes halves to the
    // even neighbour: 2.125 at two decimals scales to 212.5 and gives 2.12, while 2.375 scales to
    // 237.5 and gives 2.38.
    return std::nearbyint(valor * escala) / escala;
}

// A lone dash counts as no state, just like blanks, so DerivaCfop refuses both before it queries.
bool UfVazia(const QString& uf)
{
    return uf.trimmed().isEmpty() || uf.trimmed() == "-";
}

} // namespace

// The list form must already exist, because its form variable is dereferenced here and the
// reference is kept for the life of this form. F_Nota is declared ahead of lista, so it is
// constructed while lista is still unbound.
TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe()
    : TF_DetailGrid2("Detalhes Fretes"), F_Nota(std::make_unique<TF_Frete_CTRC_Nota>(*this)), lista(*F_Fretes_CTRC)
{
    Arrange();
    FirstTabField = &E_Numero;
    Q_FreteCTRCNota.SetSQL(sql::Q_FreteCTRCNota);
    Q_FreteCTRCNota.UpdateObject = {sql::InsereNota, sql::AlteraNota, sql::ExcluiNota};
    Q_ResponsavelSeguro.SetSQL(sql::Q_ResponsavelSeguro);
    Q_UnidadeMedida.SetSQL(sql::Q_UnidadeMedida);
    Liga();
}

// Defaulted here and not in the header, since destroying the unique_ptr needs the complete type of
// TF_Frete_CTRC_Nota, which the header only forward-declares.
TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe() = default;

// Called once, from the constructor. The handlers set here capture this form and read MainTable
// when they run, so they work on whatever row is current at that moment.
void TF_Fretes_CTRC_Detalhe::Liga()
{
    // One search shared by the three parties. As a function it reads the database user each time
    // it is called, not once at wiring.
    const auto entidades = [] {
        return Pesquisar({.Sql = sql::PesquisaEntidades,
                          .Values = {{"USUARIO", UsuarioBanco()}},
                          .DefaultField = 2,
                          .Style = pgSingle});
    };
    Remetente.Liga(entidades, sql::NomeEntidade);
    Remetente.OnExit = {this, &TF_Fretes_CTRC_Detalhe::RemetenteExit};
    Destinatario.Liga(entidades, sql::NomeEntidade);
    Destinatario.OnExit = {this, &TF_Fretes_CTRC_Detalhe::DestinatarioExit};
    Consignatario.Liga(entidades, sql::NomeEntidade);
    Consignatario.OnExit = {this, &TF_Fretes_CTRC_Detalhe::ConsignatarioExit};
    // Builds the property search for one party. The party's ID is read when the search runs, so it
    // is given the party chosen by then. The field name is kept as a bare pointer, so callers must
    // pass a string that outlives the form, as the literals below do.
    const auto propriedades = [this](const char* parte) {
        return [this, parte] {
            return Pesquisar({.Sql = sql::PesquisaPropriedades,
                              .Values = {{"ID_ENTIDADE", MainTable[parte].Value()}},
                              .ResultField = 4,
                              .Style = pgSingle});
        };
    };
    PropriedadeRemetente.Liga(propriedades("ID_ENTIDADE_REMETENTE"), sql::NomePropriedade);
    PropriedadeRemetente.OnExit = {this, &TF_Fretes_CTRC_Detalhe::PropriedadeRemetenteExit};
    PropriedadeDestinatario.Liga(propriedades("ID_ENTIDADE_DESTINATARIO"), sql::NomePropriedade);
    PropriedadeDestinatario.OnExit = {this, &TF_Fretes_CTRC_Detalhe::PropriedadeDestinatarioExit};
    // Unticking the box also drops the property ID, so a bill no longer marked rural keeps no
    // property of the sender. Outside editing only the visibility is refreshed.
    CK_RuralRemetente.OnClick = [this] {
        if (!CK_RuralRemetente.Checked() && MainTable->Editing())
            MainTable["ID_PROPRIEDADE_REMETENTE"].Clear();
        MostraPropriedades();
    };
    CK_RuralDestinatario.OnClick = [this] {
        if (!CK_RuralDestinatario.Checked() && MainTable->Editing())
            MainTable["ID_PROPRIEDADE_DESTINATARIO"].Clear();
        MostraPropriedades();
    };

    const TParametrosPesquisa cidades{.Sql = sql::PesquisaCidades, .DefaultField = 2, .Style = pgSingle};
    // Makes an exit handler that stores the state of the chosen city in its companion field. The
    // states filled this way are shown as plain text on the form, so this is how they follow a
    // change of city.
    const auto ufDaCidade = [this](const char* cidade, const char* uf) {
        return [this, cidade, uf] {
            MainTable[uf] = SelectValue(sql::UfCidade, {{"ID_CIDADE", MainTable[cidade].Value()}});
        };
    };
    CidadePlaca.Liga(cidades, sql::NomeCidade);
    // UF_PLACA is the state of this city. The state belonging to the plate itself is UF_PLACA_V, a
    // different field, filled through UfPlaca or by VeiculoExit.
    CidadePlaca.OnExit = ufDaCidade("ID_CIDADE_PLACA", "UF_PLACA");
    CidadeColeta.Liga(cidades, sql::NomeCidade);
    CidadeColeta.OnExit = ufDaCidade("ID_CIDADE_COLETA", "UF_COLETA");
    CidadeEntrega.Liga(cidades, sql::NomeCidade);
    CidadeEntrega.OnExit = ufDaCidade("ID_CIDADE_ENTREGA", "UF_ENTREGA");

    NaturezaCarga.Liga({.Sql = sql::PesquisaNaturezas, .DefaultField = 2, .Style = pgSingle}, sql::NomeNatureza);
    NaturezaCarga.OnExit = {this, &TF_Fretes_CTRC_Detalhe::NaturezaCargaExit};
    PrecoFrete.Liga(
        [this] {
            return Pesquisar({.Sql = sql::PesquisaPrecos,
                              .Values = {{"EMPRESA", lista.Empresa()}},
                              .DefaultField = 2,
                              .Style = pgSingle});
        },
        sql::NomePreco);
    // Remembers the code as it was on entry, so that PrecoFreteExit can tell a changed price from
    // a mere pass through the field.
    PrecoFrete.Edit.OnEnter = [this] { v_old_id_preco_frete = MainTable["ID_PRECO_FRETE"].Value(); };
    PrecoFrete.OnExit = {this, &TF_Fretes_CTRC_Detalhe::PrecoFreteExit};
    Transportadora.Liga({.Sql = sql::PesquisaTransportadoras, .ResultField = 2}, sql::NomeTransportadora);
    UfPlaca.Liga(TParametrosPesquisa{.Sql = sql::PesquisaEstados}, sql::NomeEstado);
    UfPlaca.OnExit = {this, &TF_Fretes_CTRC_Detalhe::UfPlacaExit};
    Motorista.Liga({.Sql = sql::PesquisaMotoristas, .DefaultField = 2, .Style = pgSingle}, sql::NomeMotorista);
    Viagem.Liga({.Sql = sql::PesquisaViagens, .Style = pgSingle}, sql::NomeViagem);
    Veiculo.Liga({.Sql = sql::PesquisaVeiculos, .ResultField = 2, .DefaultField = 3, .Style = pgSingle},
                 sql::NomeVeiculo);
    Veiculo.OnExit = {this, &TF_Fretes_CTRC_Detalhe::VeiculoExit};
    Cfop.Liga({.Sql = sql::PesquisaCfops, .ResultField = 2, .Style = pgSingle}, sql::NomeCfop);
    SituacaoIcms.Liga({.Sql = sql::PesquisaSituacoes, .ResultField = 2, .Style = pgSingle}, sql::NomeSituacao);
    SituacaoIcms.OnExit = {this, &TF_Fretes_CTRC_Detalhe::SituacaoIcmsExit};

    // The return date follows the issue date only while it is still null; a date already entered
    // is kept.
    E_DataEmissao.OnExit = [this] {
        if (MainTable["DATA_RETORNO"].IsNull())
            MainTable["DATA_RETORNO"] = MainTable["DATA_EMISSAO"].Value();
    };
    // Entering the field replaces its amount with weight times price whenever both are positive,
    // even over an amount typed earlier. With no price or no weight, the typed amount stands.
    // PrecoFreteExit also calls this handler directly.
    E_ValorFrete.OnEnter = [this] {
        const double peso = MainTable["PESO_FRETE"].AsFloat();
        if (Valor_Frete > 0 && peso > 0)
            MainTable["VALOR_SUBTOTAL"] = ValorFrete(peso, Valor_Frete);
    };
    // These are the five amounts that CalculaTotais adds up, so leaving one of them refreshes the
    // base and the total. Entering either result refreshes both as well.
    for (TDBCurrencyEdit* valor : {&E_ValorFrete, &E_SecCat, &E_Despesas, &E_Pedagio, &E_Outros})
        valor->OnExit = {this, &TF_Fretes_CTRC_Detalhe::CalculaTotais};
    E_BaseCalculo.OnEnter = {this, &TF_Fretes_CTRC_Detalhe::CalculaTotais};
    E_Total.OnEnter = {this, &TF_Fretes_CTRC_Detalhe::CalculaTotais};
    E_Aliquota.OnExit = {this, &TF_Fretes_CTRC_Detalhe::AliquotaExit};

    B_Observacao.OnClick = {this, &TF_Fretes_CTRC_Detalhe::B_ObservacaoClick};
    B_Condicoes.OnClick = {this, &TF_Fretes_CTRC_Detalhe::B_CondicoesClick};
    // F3 in the memo goes through the button's own click, and the key is swallowed so that it is
    // not handled a second time.
    M_Observacao.OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_F3)) {
            key.Swallow();
            B_Observacao.Click();
        }
    };
    B_IncluiNota.OnClick = {this, &TF_Fretes_CTRC_Detalhe::B_IncluiNotaClick};
    B_AlteraNota.OnClick = {this, &TF_Fretes_CTRC_Detalhe::B_AlteraNotaClick};
    B_ExcluiNota.OnClick = {this, &TF_Fretes_CTRC_Detalhe::B_ExcluiNotaClick};
}

void TF_Fretes_CTRC_Detalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    AbreNotas();
    Q_ResponsavelSeguro.Reopen();
    Q_UnidadeMedida.Reopen();
    // Marks the opening phase. PrecoFreteExit clears it when it finishes, and until then it does
    // not copy the price's toll over the one stored in the bill.
    InicForm = true;
    // Taken before the replay below, so that NaturezaCargaExit finds the nature unchanged on
    // opening and leaves the stored CFOP alone.
    v_old_natureza_carga = MainTable["ID_NATUREZA_CARGA"].AsInteger();
    PageControl1.SetActivePage(TabCTRC);

    if (MainTable->Inserting()) {
        const TDataSet& p = lista.Q_Parametros;
        // The key is drawn from the sequence on opening, not on saving, so the bill already has
        // its identity when invoices are added to it.
        MainTable["ID_FRETE_CTRC"] = ProximoSequencial("TALVO_PEC.SQ_FRETE_CTRC");
        const auto numero =
            CriaQuery(sql::NumeroCTRC, {{"EMPRESA", lista.Empresa()},
                                        {"CONTROLA_CTRC_EMPRESA", p["CONTROLA_CTRC_EMPRESA"].Value()},
                                        {"UTILIZA_CTE", p["UTILIZA_CTE"].Value()},
                                        {"IDENTIFICACAO_AMBIENTE_CTE", p["IDENTIFICACAO_AMBIENTE_CTE"].Value()}});
        Variant serie = p["SERIE_CTE"].Value();
        // The series of the parameters applies only when both settings are 1. In every other
        // combination the company's outgoing freight series is taken, and "U" when there is none.
        if (p["UTILIZA_CTE"].AsInteger() != 1 || p["IDENTIFICACAO_AMBIENTE_CTE"].AsInteger() != 1) {
            serie = SelectValue(sql::SerieFreteSaida, {{"EMPRESA", lista.Empresa()}});
            if (serie.IsNull())
                serie = "U";
        }
        // Where no numbering gives a number the first is offered; a number that a bill already has, never.
        Variant proximo = numero.IsEmpty() ? Variant(1) : numero["NUMERO_CTRC"].Value();
        // The check takes number and series together, which is why the series has to be settled
        // before this point.
        if (lista.NumeroCadastrado(proximo, serie))
            proximo = SelectValue(sql::NumeroSeguinte, {{"EMPRESA", lista.Empresa()}});
        MainTable["NUMERO_CTRC"] = proximo;
        MainTable["SERIE"] = serie;
        MainTable["DATA_EMISSAO"] = Today();
        E_Placa.SetEditMask("lll 9a99");
        // In the radio groups of the header, 0 is "Pago" for the payer and 3 is "Sebo" for the
        // price type.
        MainTable["QUEMPAGA"] = 0;
        MainTable["TIPO_PRECO"] = 3;
    } else {
        // A message of one exit stops that exit alone: the opening goes on with the others, and a released bill
        // is still locked.
        const auto sai = [this](const char* campo, auto saida) {
            // A key that is not filled in is skipped. Without this, a bill with no cargo nature
            // would bring up the required-field message just by being opened.
            if (MainTable[campo].AsFloat() == 0)
                return;
            try {
                (this->*saida)();
            } catch (const EAbort&) {
            }
        };
        // The parties come first because their handlers supply the data that the later ones may
        // need: DerivaCfop, reached through NaturezaCargaExit, reads the sender's state from its
        // caption. The consignee needs no replay, as everything shown for it is bound to fields of
        // the row.
        sai("ID_ENTIDADE_REMETENTE", &TF_Fretes_CTRC_Detalhe::RemetenteExit);
        sai("ID_ENTIDADE_DESTINATARIO", &TF_Fretes_CTRC_Detalhe::DestinatarioExit);
        sai("ID_NATUREZA_CARGA", &TF_Fretes_CTRC_Detalhe::NaturezaCargaExit);
        sai("ID_PRECO_FRETE", &TF_Fretes_CTRC_Detalhe::PrecoFreteExit);
        // Runs after the party handlers, because it writes to the same captions and the property's
        // data must be what remains on screen.
        if (MainTable["PROPRIEDADE_RURAL_REMETENTE"].AsInteger() == 1)
            PropriedadeRemetenteExit();
        if (MainTable["PROPRIEDADE_RURAL_DESTINATARIO"].AsInteger() == 1)
            PropriedadeDestinatarioExit();
    }
    MostraPropriedades();
    // Plate, brand and trailer can be typed only when the bill names no registered vehicle.
    HabilitaVeiculo(MainTable["CODIGO_VEICULO"].IsNull());

    // Locks a released bill after the replay. The invoice tab itself is not disabled, so its grid
    // can still be consulted while the three buttons that change it are off. The list type is
    // spelled out because pointers to different control classes would not deduce to one common
    // type.
    if (MainTable["LIBERADO"].AsInteger() == 1)
        for (TControl* parte : std::initializer_list<TControl*>{&TabCTRC, &TabAdicionais, &G_Mercadoria, &B_IncluiNota,
                                                                &B_AlteraNota, &B_ExcluiNota})
            parte->SetEnabled(false);
}

// Reads the invoices of the current bill again. The button handlers call it after each insertion,
// change or deletion so that the grid shows the result.
void TF_Fretes_CTRC_Detalhe::AbreNotas()
{
    Q_FreteCTRCNota.Reopen({{"ID_FRETE_CTRC", MainTable["ID_FRETE_CTRC"].Value()}});
}

bool TF_Fretes_CTRC_Detalhe::Mudou(const char* campo) const
{
    return MainTable->Inserting() || MainTable[campo].Value() != MainTable[campo].OldValue();
}

void TF_Fretes_CTRC_Detalhe::MostraCampo(int pagina, const QString& campo)
{
    // The page is switched first, and stays switched even when no control below matches the field.
    PageControl1.SetActivePageIndex(pagina);
    // Only the fields listed here can receive the focus. To let a rule point at another field, its
    // control has to be added.
    const std::initializer_list<TFieldControl*> campos = {&E_Numero,           &E_DataEmissao,     &R_QuemPaga,
                                                          &Remetente.Edit,     &Destinatario.Edit, &Veiculo.Edit,
                                                          &PrecoFrete.Edit,    &SituacaoIcms.Edit, &E_AliquotaReducao,
                                                          &Cfop.Edit,          &CidadeColeta.Edit, &CidadeEntrega.Edit,
                                                          &NaturezaCarga.Edit, &E_TotalFatura,     &Transportadora.Edit,
                                                          &Motorista.Edit,     &Viagem.Edit,       &E_Placa,
                                                          &E_PesoFrete,        &E_ValorFrete,      &E_Total};
    // Names are compared without regard to case, and a disabled control is passed over, so a
    // locked field shows its page but takes no focus.
    for (TFieldControl* controle : campos)
        if (controle->DataField().compare(campo, Qt::CaseInsensitive) == 0 && controle->Enabled()) {
            controle->SetFocus();
            return;
        }
}

// Fills captions only and writes nothing to the row. The state caption is more than display, since
// DerivaCfop takes the origin from it.
void TF_Fretes_CTRC_Detalhe::RemetenteExit()
{
    const auto e = CriaQuery(sql::Entidade, {{"ID_ENTIDADE", MainTable["ID_ENTIDADE_REMETENTE"].Value()}});
    L_EnderecoRemetente.SetCaption(e["ENDERECO"].AsString());
    L_CidadeRemetente.SetCaption(e["CIDADE"].AsString());
    L_UfRemetente.SetCaption(e["UF"].AsString());
    L_CnpjRemetente.SetCaption(e["CPF_CNPJ"].AsString());
    L_InscricaoRemetente.SetCaption(e["RG_INSCRICAO"].AsString());
}

void TF_Fretes_CTRC_Detalhe::DestinatarioExit()
{
    const auto e = CriaQuery(sql::Entidade, {{"ID_ENTIDADE", MainTable["ID_ENTIDADE_DESTINATARIO"].Value()}});
    // The address is copied into the bill only when the recipient was changed or the bill is new.
    // When a stored bill is opened again, an address adjusted by hand therefore survives the
    // replay of this handler.
    if (Mudou("ID_ENTIDADE_DESTINATARIO") && MainTable->Editing()) {
        MainTable["ENDERECO_DESTINATARIO"] = e["ENDERECO"].Value();
        MainTable["CIDADE_DESTINATARIO"] = e["CIDADE"].Value();
        MainTable["UF_DESTINATARIO"] = e["UF"].Value();
    }
    L_CnpjDestinatario.SetCaption(e["CPF_CNPJ"].AsString());
    L_InscricaoDestinatario.SetCaption(e["RG_INSCRICAO"].AsString());
    // Only for entities of type "E" may the address on the bill be typed over; for the others it
    // stays as copied.
    const bool editavel = e["TIPO_ENTIDADE"].AsString() == "E";
    for (TDBEdit* campo : {&E_EnderecoDestinatario, &E_CidadeDestinatario, &E_UfDestinatario})
        campo->SetReadOnly(!editavel);
}

// Name and registration numbers are refreshed on each exit, whereas the address, which can be
// edited on the form, is replaced only when the consignee changed or the bill is new.
void TF_Fretes_CTRC_Detalhe::ConsignatarioExit()
{
    const auto e = CriaQuery(sql::Entidade, {{"ID_ENTIDADE", MainTable["ID_ENTIDADE_CONSIGNATARIO"].Value()}});
    MainTable["NOME_CONSIGNATARIO"] = e["NOME"].Value();
    MainTable["CPF_CNPJ_CONSIGNATARIO"] = e["CPF_CNPJ"].Value();
    MainTable["RG_INSC_CONSIGNATARIO"] = e["RG_INSCRICAO"].Value();
    if (Mudou("ID_ENTIDADE_CONSIGNATARIO")) {
        MainTable["ENDERECO_CONSIGNATARIO"] = e["ENDERECO"].Value();
        MainTable["CIDADE_CONSIGNATARIO"] = e["CIDADE"].Value();
        MainTable["UF_CONSIGNATARIO"] = e["UF"].Value();
    }
}

// Replaces the captions that RemetenteExit filled, including the state, so from then on DerivaCfop
// takes the property's state as the origin.
void TF_Fretes_CTRC_Detalhe::PropriedadeRemetenteExit()
{
    const auto p = CriaQuery(sql::Propriedade, {{"ID_PROPRIEDADE", MainTable["ID_PROPRIEDADE_REMETENTE"].Value()}});
    // With no property found, the sender's own data stays in the captions.
    if (p.IsEmpty())
        return;
    L_EnderecoRemetente.SetCaption(p["DESCRICAO"].AsString());
    L_CidadeRemetente.SetCaption(p["CIDADE"].AsString());
    L_UfRemetente.SetCaption(p["UF"].AsString());
    L_CnpjRemetente.SetCaption(p["CNPJ"].AsString());
    L_InscricaoRemetente.SetCaption(p["INSCRICAO_PRODUTOR"].AsString());
}

void TF_Fretes_CTRC_Detalhe::PropriedadeDestinatarioExit()
{
    const auto p = CriaQuery(sql::Propriedade, {{"ID_PROPRIEDADE", MainTable["ID_PROPRIEDADE_DESTINATARIO"].Value()}});
    if (p.IsEmpty())
        return;
    // As for the party itself, the stored address changes only with a new choice. The property's
    // description takes the place of the street address.
    if (Mudou("ID_PROPRIEDADE_DESTINATARIO") && MainTable->Editing()) {
        MainTable["ENDERECO_DESTINATARIO"] = p["DESCRICAO"].Value();
        MainTable["CIDADE_DESTINATARIO"] = p["CIDADE"].Value();
        MainTable["UF_DESTINATARIO"] = p["UF"].Value();
    }
    L_CnpjDestinatario.SetCaption(p["CNPJ"].AsString());
    L_InscricaoDestinatario.SetCaption(p["INSCRICAO_PRODUTOR"].AsString());
}

// Changes visibility only; clearing the property ID is left to the click handlers of the two
// boxes.
void TF_Fretes_CTRC_Detalhe::MostraPropriedades()
{
    PropriedadeRemetente.SetVisible(CK_RuralRemetente.Checked());
    PropriedadeDestinatario.SetVisible(CK_RuralDestinatario.Checked());
}

void TF_Fretes_CTRC_Detalhe::NaturezaCargaExit()
{
    if (MainTable["ID_NATUREZA_CARGA"].IsNull())
        Refuse("A Natureza da Carga é de preenchimento Obrigatório!", NaturezaCarga.Edit, Msg::Information);
    v_new_natureza_carga = MainTable["ID_NATUREZA_CARGA"].AsInteger();
    // The comparison is with the nature the bill had on opening, and that value is not moved
    // forward here. A bill opened with nature 5 and left with 5 keeps its CFOP, even one chosen by
    // hand; left with 7, it has the CFOP derived on each exit.
    if (v_new_natureza_carga != v_old_natureza_carga)
        DerivaCfop();
}

// Works out the operation code from the states of origin and destination. The payer must be filled
// in, but it is not passed to the query.
void TF_Fretes_CTRC_Detalhe::DerivaCfop()
{
    const QString origem = L_UfRemetente.Caption();
    const QString destino = MainTable["UF_DESTINATARIO"].AsString();
    if (UfVazia(origem))
        Refuse("U.F. do Remetente inexistente ou não Informado!", Msg::Information);
    if (UfVazia(destino))
        Refuse("U.F. do Destinatário inexistente ou não Informado!", Msg::Information);
    // A null payer becomes -1, so a single range test refuses both a missing and an out-of-range
    // value.
    const int paga = MainTable["QUEMPAGA"].IsNull() ? -1 : MainTable["QUEMPAGA"].AsInteger();
    if (paga < 0 || paga > 3)
        Refuse("Tipo de Frete(Pago/A Pagar) não Informado!", Msg::Information);
    const Variant cfop =
        SelectValue(sql::CfopFrete, {{"UF_REMETENTE", origem.trimmed()}, {"UF_DESTINATARIO", destino}});
    // When no code is found for the two states, the one already in the bill is kept.
    if (!cfop.IsNull() && MainTable->Editing())
        MainTable["CODIGO_NATUREZA_OPERACAO"] = cfop.AsString();
}

Currency TF_Fretes_CTRC_Detalhe::ValorFrete(double peso, double valorTonelada)
{
    // The weight is divided by 1000 because the price is per tonne. The two roundings are not the
    // same as one: 1000 kg at 50.3746 give 50.375 and then 50.38, while rounding straight to two
    // decimals would give 50.37.
    return Arredonda(Arredonda(peso / 1000 * valorTonelada, 3), 2);
}

// Loads the chosen price into Valor_Frete and recalculates the bill from it. Each way out clears
// InicForm, so later exits count as the user's own.
void TF_Fretes_CTRC_Detalhe::PrecoFreteExit()
{
    const Variant codigo = MainTable["ID_PRECO_FRETE"].Value();
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        // A price of zero turns off the automatic calculation in E_ValorFrete.OnEnter, leaving the
        // freight to be typed.
        Valor_Frete = 0;
        InicForm = false;
        return;
    }
    const auto preco = CriaQuery(sql::PrecoFrete, {{"ID_PRECO_FRETE", codigo}, {"EMPRESA", lista.Empresa()}});
    if (preco.IsEmpty()) {
        // Cleared before the message, because Abort leaves the method by exception and the last
        // line is not reached.
        InicForm = false;
        MessageDlg("Código preço frete inválido", Msg::Error);
        MainTable["ID_PRECO_FRETE"].Clear();
        PrecoFrete.Edit.SetFocus();
        Abort();
    }
    Valor_Frete = preco["VALOR_FRETE"].AsFloat();
    PrecoFrete.Descricao.SetCaption(preco["COMPLEMENTO_CIDADE"].AsString());
    if (MainTable->Editing()) {
        MainTable["TIPO_PRECO"] = preco["TIPO_FRETE"].Value();
        // The toll is copied only when the user has really changed the price, neither on opening
        // nor on leaving the field with the same code, so a toll typed by hand is not lost.
        if (!InicForm && codigo != v_old_id_preco_frete)
            MainTable["VALOR_PEDAGIO"] = preco["VALOR_PEDAGIO"].Value();
    }
    L_ValorTonelada.SetCaption(FormatFloat("###,##0.00", Valor_Frete));
    if (MainTable->Editing()) {
        E_ValorFrete.SetFocus();
        // Called directly so that the subtotal is computed even if moving the focus raises no
        // enter event; a second run gives the same amount. It must come before CalculaTotais,
        // which adds that subtotal.
        E_ValorFrete.OnEnter();
        CalculaTotais();
    }
    InicForm = false;
}

// Also attached to enter events, which happen while a bill is merely being viewed, so it does
// nothing outside editing.
void TF_Fretes_CTRC_Detalhe::CalculaTotais()
{
    if (!MainTable->Editing())
        return;
    const auto v = [this](const char* campo) { return MainTable[campo].AsCurrency(); };
    const Currency base =
        v("VALOR_SUBTOTAL") + v("VALOR_SEC_CAT") + v("VALOR_DESPESAS") + v("VALOR_PEDAGIO") + v("VALOR_OUTROS");
    MainTable["BASE_CALCULO"] = base;
    const bool icmsTomador = lista.Q_Parametros["ICMS_PAGO_TOMADOR"].AsInteger() != 0;
    // The tax is added as it stands in the row, not computed here. With amounts of 1000, 20, 0, 50
    // and 30 the base is 1100; with a tax of 132 the total is 1232 when ICMS_PAGO_TOMADOR is set,
    // and 1100 otherwise.
    MainTable["VALOR_TOTAL"] = icmsTomador ? base + v("VALOR_ICMS") : base;
}

void TF_Fretes_CTRC_Detalhe::AliquotaExit()
{
    // The test is on the displayed text, so zero is recognised in its form with a decimal comma.
    // With a blank or zero base or rate, the stored tax is left unchanged.
    const auto vazio = [](const QString& texto) { return texto.trimmed().isEmpty() || texto.trimmed() == "0,00"; };
    if (vazio(E_BaseCalculo.Text()) || vazio(E_Aliquota.Text()) || !MainTable->Editing())
        return;
    // A base of 1100 at a rate of 12 gives 132. The total takes up the new tax at the next
    // CalculaTotais, for instance on entering E_Total.
    MainTable["VALOR_ICMS"] = MainTable["BASE_CALCULO"].AsFloat() * (MainTable["ALIQUOTA"].AsFloat() / 100);
}

void TF_Fretes_CTRC_Detalhe::SituacaoIcmsExit()
{
    const Variant reducao =
        SelectValue(sql::ReducaoSituacao, {{"SITUACAO", MainTable["SITUACAO_TRIBUTACAO_ICMS"].Value()}});
    // A situation that is not found, or whose reduction is zero, leaves the reduction field
    // disabled.
    E_AliquotaReducao.SetEnabled(!reducao.IsNull() && reducao.AsInteger() != 0);
}

void TF_Fretes_CTRC_Detalhe::VeiculoExit()
{
    const Variant codigo = MainTable["CODIGO_VEICULO"].Value();
    if (codigo.IsNull()) {
        HabilitaVeiculo(true);
        return;
    }
    const Variant descricao = SelectValue(sql::NomeVeiculo, {{"CODIGO", codigo}});
    if (descricao.IsNull()) {
        // The fields are unlocked before the refusal, since the refusal ends the handler and the
        // user may then type the vehicle's data by hand.
        HabilitaVeiculo(true);
        Refuse("O veículo informado não existe cadastrado no módulo patrimonial!", Veiculo.Edit, Msg::Error);
    }
    MainTable["DESCRICAO_VEICULO"] = descricao;
    const auto v = CriaQuery(sql::Veiculo, {{"CODIGO_EQUIPAMENTO", codigo}});
    MainTable["MARCA_VEICULO"] = v["MARCA"].Value();
    MainTable["PLACA"] = v["NUMERO_PLACA"].Value();
    MainTable["UF_PLACA_V"] = v["UF_PLACA"].Value();
    MainTable["PLACA_CARRETA"] = v["PLACA_CARRETA"].Value();
    // The values just copied are locked against typing. The focus moves to the plate's city, which
    // the vehicle record does not supply.
    HabilitaVeiculo(false);
    CidadePlaca.Edit.SetFocus();
}

void TF_Fretes_CTRC_Detalhe::HabilitaVeiculo(bool habilita)
{
    const Color cor = habilita ? Color::Window : Color::Locked;
    for (TCustomEdit* campo : std::initializer_list<TCustomEdit*>{&E_Marca, &E_Placa, &UfPlaca.Edit, &E_PlacaCarreta}) {
        campo->SetEnabled(habilita);
        campo->SetColor(cor);
    }
    UfPlaca.Button.SetEnabled(habilita);
    // The city is only ever opened here and not closed, because it has to be entered for a
    // registered vehicle too.
    if (habilita) {
        CidadePlaca.SetEnabled(true);
        CidadePlaca.Edit.SetColor(cor);
    }
}

// A state code whose description stayed empty is taken as unknown. A blank code passes, so the
// field is optional here.
void TF_Fretes_CTRC_Detalhe::UfPlacaExit()
{
    if (!MainTable["UF_PLACA_V"].AsString().trimmed().isEmpty() && UfPlaca.Descricao.Caption().isEmpty())
        Refuse("Unidade de Federação não localizada! Verifique se foi informada corretamente.", UfPlaca.Edit,
               Msg::Information);
}

void TF_Fretes_CTRC_Detalhe::B_ObservacaoClick()
{
    const QString atual = MainTable["OBSERVACAO"].AsString();
    // Up to 92 characters are accepted and 93 are refused. The check precedes Edit, so a refused
    // click does not put the row into editing.
    if (atual.size() > 92)
        Refuse("Não há espaço suficiente para colar a Observação padrão!!!", Msg::Information);
    if (!MainTable->Editing())
        MainTable->Edit();
    const QString padrao = lista.Q_Parametros["OBSERVACAO_CTRC"].AsString();
    MainTable["OBSERVACAO"] = atual.isEmpty() ? padrao : atual + "\r\n" + padrao;
}

void TF_Fretes_CTRC_Detalhe::B_CondicoesClick()
{
    // Stays empty unless NOTA_PROPRIA is 1 and the first row of the query is CONGELADO or
    // RESFRIADO.
    QString linha;
    if (MainTable["NOTA_PROPRIA"].AsInteger() == 1) {
        // The frozen products come first, so a load with any of them travels frozen.
        const auto tipos =
            CriaQuery(sql::ConservacaoProdutos, {{"NOTA_SAIDA", MainTable["NOTA_SAIDA_TRANSPORTADA"].Value()}});
        if (tipos["DESCRICAO"].AsString() == "CONGELADO")
            linha = "MANTER CONGELADO DE -25C A -15C ";
        else if (tipos["DESCRICAO"].AsString() == "RESFRIADO")
            linha = "MANTER RESFRIADO DE 0C A 5C ";
    }
    if (!MainTable->Editing())
        MainTable->Edit();
    const QString atual = MainTable["OBSERVACAO"].AsString();
    MainTable["OBSERVACAO"] = atual.isEmpty() ? linha : atual + "\r\n" + linha;
}

void TF_Fretes_CTRC_Detalhe::B_IncluiNotaClick()
{
    // A bill being edited is saved first, so that it is stored before an invoice refers to it, and
    // editing is then resumed. If saving raises an exception, the invoice editor does not open.
    if (MainTable->Editing()) {
        Grava();
        MainTable->Edit();
    }
    F_Nota->NovoRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

void TF_Fretes_CTRC_Detalhe::B_AlteraNotaClick()
{
    // With no invoice in the list there is no current row to hand to the editor.
    if (Q_FreteCTRCNota.IsEmpty())
        return;
    F_Nota->AlteraRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

void TF_Fretes_CTRC_Detalhe::B_ExcluiNotaClick()
{
    if (Q_FreteCTRCNota.IsEmpty())
        return;
    F_Nota->ExcluiRegistro(Q_FreteCTRCNota);
    AbreNotas();
}

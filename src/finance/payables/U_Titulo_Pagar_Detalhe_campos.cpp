// The rules that run as the focus leaves each field of the title's header and "Documento" tab.
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

#include "frame/Pesquisa.h"

namespace {

/// The title's number with the characters that bank files refuse made plain: accents dropped, signs made ".".
QString LimpaNumero(const QString& numero)
{
    static const QString sinais = "$@^`~ª´º";
    static const QList<std::pair<QString, QChar>> letras{
        {"ÀÁÂÃÄ", 'A'}, {"ÈÉÊË", 'E'}, {"ÌÍÎÏ", 'I'}, {"ÒÓÔÕÖ", 'O'}, {"ÙÚÛÜ", 'U'},
        {"àáâãä", 'a'}, {"èéêë", 'e'}, {"ìíîï", 'i'}, {"òóôõö", 'o'}, {"ùúûü", 'u'},
    };
    QString limpo;
    // Each character is replaced by exactly one other or kept, so the length does not change: "Nº
    // 12/É" becomes "N. 12/E". Signs are handled first, and the "." they turn into is in no letter
    // group, so the inner loop leaves it alone.
    for (QChar c : numero) {
        if (sinais.contains(c))
            c = '.';
        for (const auto& [acentuadas, letra] : letras)
            if (acentuadas.contains(c))
                c = letra;
        limpo += c;
    }
    return limpo;
}

} // namespace

// Binds the search buttons first and the exit rules after them. Many exit rules return at once
// when the title is not being edited, so that moving through a title on display does not write to
// its row.
void TF_Titulo_Pagar_Detalhe::LigaCampos()
{
    const TParametrosPesquisa empresas{
        .Sql = sql::PesquisaEmpresas, .ResultField = 1, .DefaultField = 2, .Operador = "Iniciado"};
    LigaPesquisa(DBEdit20, b_Empresa, empresas);
    LigaPesquisa(DBEdit13, B_Local, empresas);
    LigaPesquisa(DBEdit15, B_Especie, [] {
        return Pesquisar({.Sql = sql::PesquisaEspecies,
                          .Values = {{"USUARIO", Trim(UsuarioBanco()).toUpper()}},
                          .ResultField = 2,
                          .Style = pgSingle});
    });
    LigaPesquisa(DBEdit2, b_Fornecedor,
                 {.Sql = sql::PesquisaFornecedores, .ResultField = 2, .DefaultField = 1, .Operador = "Iniciado"});
    // A lambda, because the supplier has to be read when the search opens. A parameter set built
    // here would hold the supplier that the row had when the fields were bound. The species and
    // registration searches follow the same pattern.
    LigaPesquisa(DBEdit18, B_Contrato, [this] {
        return Pesquisar({.Sql = sql::PesquisaContratos,
                          .Values = {{"FORNECEDOR", MainTable["CODIGO_FORNECEDOR"].Value()}},
                          .ResultField = 2,
                          .DefaultField = 1,
                          .Operador = "Iniciado"});
    });
    LigaPesquisa(dbdtDocumento, b_Matricula, [this] {
        const Variant matricula = Pesquisar({.Sql = sql::PesquisaMatriculas,
                                             .Values = {{"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}},
                                             .ResultField = 1,
                                             .DefaultField = 1,
                                             .Operador = "Iniciado"});
        return matricula.IsNull() ? matricula : Variant(matricula.AsString());
    });
    LigaPesquisa(DBEdit4, b_indice, {.Sql = sql::PesquisaIndices, .ResultField = 2, .Style = pgSingle});
    LigaPesquisa(DBEdit10, b_Banco, {.Sql = sql::PesquisaBancos, .ResultField = 2});

    // The ownership check applies to origin "T" with a contract filled in; a result of 0 for this
    // contract and supplier refuses the exit.
    DBEdit18.OnExit = [this] {
        if (RG_Origem.Value() != "T" || DBEdit18.Text().trimmed().isEmpty())
            return;
        if (SelectValue(sql::ContratoDoFornecedor, {{"p_id_contrato", MainTable["ID_CONTRATO"].Value()},
                                                    {"p_fornecedor", MainTable["CODIGO_FORNECEDOR"].Value()}})
                .AsInteger() == 0)
            Refuse("Este contrato não pertence a este fornecedor !", DBEdit18, Msg::Warning);
    };
    DBEdit20.OnExit = [this] {
        if (DBEdit20.Text().trimmed().isEmpty() || !Editando())
            return;
        VerificaEmpresaPermitida(MainTable["CODIGO_EMPRESA"].Value(), DBEdit20);
        AplicaLocalCobrancaUsuario();
        MainTable["RAZAO_SOCIAL_EMPRESA"] =
            BuscaCampo("TALVO_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", MainTable["CODIGO_EMPRESA"].Value())
                .AsString();
    };
    DBEdit13.OnExit = [this] {
        if (DBEdit13.Text().trimmed().isEmpty() || !Editando())
            return;
        VerificaEmpresaPermitida(MainTable["CODIGO_EMPRESA_LOCAL"].Value(), DBEdit13);
        MainTable["RAZAO_SOCIAL_LOCAL"] =
            BuscaCampo("TALVO_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", MainTable["CODIGO_EMPRESA_LOCAL"].Value())
                .AsString();
    };
    DBEdit15.OnExit = [this] {
        if (!Editando())
            return;
        const Variant descricao =
            DBEdit15.Text().trimmed().isEmpty()
                ? Variant()
                : SelectValue(sql::EspeciePermitida,
                              {{"CODIGO", DBEdit15.Text().trimmed()}, {"USUARIO", Trim(UsuarioBanco()).toUpper()}});
        // An empty code takes the same path as a forbidden one, since both leave the description
        // null; while editing, the species cannot be left blank. The fields are cleared before the
        // refusal because the refusal ends the handler, and the description below is then not
        // written.
        if (descricao.IsNull()) {
            DBEdit15.SetText("");
            MainTable["CODIGO_ESPECIE"].Clear();
            MainTable["DESCRICAO_ESPECIE_TITULO"].Clear();
            Refuse("Espécie de título não permitida para o usuário! Por favor, verifique!", DBEdit15, Msg::Information);
        }
        MainTable["DESCRICAO_ESPECIE_TITULO"] = descricao;
    };
    DBEdit1.OnExit = [this] {
        if (Editando())
            MainTable["NUMERO_TITULO"] = LimpaNumero(DBEdit1.Text());
    };
    DBEdit2.OnExit = [this] {
        if (DBEdit2.Text().trimmed().isEmpty() || !Editando())
            return;
        auto fornecedor = CriaQuery(sql::FornecedorAtivo, {{"CODIGO", MainTable["CODIGO_FORNECEDOR"].Value()}});
        if (fornecedor.IsEmpty()) {
            MainTable["RAZAO_SOCIAL_FORNECEDOR"].Clear();
            return;
        }
        // The supplier's data is written before the two checks, so the row already names the
        // supplier when a refusal appears. A supplier without an entity skips the activity check
        // but not the blocked one.
        MainTable["RAZAO_SOCIAL_FORNECEDOR"] = fornecedor["RAZAO_SOCIAL"].Value();
        MainTable["CGC_FORNECEDOR"] = fornecedor["CGC"].Value();
        MainTable["TIPO_PESSOA_FORNECEDOR"] = fornecedor["TIPO_PESSOA"].Value();
        if (!fornecedor["ID_ENTIDADE"].IsNull() && !EntidadeAtiva(fornecedor["ID_ENTIDADE"].Value()))
            Refuse("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                   Msg::Error);
        if (fornecedor["SITUACAO"].AsString() == "B")
            Refuse("Não é possível realizar esta operação com um fornecedor bloqueado", DBEdit2, Msg::Warning,
                   "Fornecedor bloqueado");
    };
    // Proposes the original due date as the due date. A due date already filled in is kept, and
    // nothing is proposed while its edit cannot take the focus.
    DBDateEdit2.OnExit = [this] {
        if (DBDateEdit3.CanFocus() && MainTable["DATA_VENCIMENTO"].IsNull() &&
            !MainTable["DATA_VENCIMENTO_ORIGINAL"].IsNull())
            MainTable["DATA_VENCIMENTO"] = MainTable["DATA_VENCIMENTO_ORIGINAL"].Value();
    };
    DBDateEdit3.OnExit = [this] {
        if (MainTable["DATA_VENCIMENTO"].IsNull())
            Refuse("Atenção! Informe a data de vencimento! ", DBDateEdit3, Msg::Information);
        if (!MainTable["DATA_DESCONTO"].IsNull() &&
            MainTable["DATA_DESCONTO"].AsDateTime() > MainTable["DATA_VENCIMENTO"].AsDateTime())
            VerificaDataDesconto(false);
    };
    DBDateEdit4.OnExit = [this] { VerificaDataDesconto(true); };
    DBEdit8.OnExit = [this] { VerificaDataDesconto(true); };
    DBEdit9.OnExit = [this] { Calcula_Valor_Liquido(); };
    DBEdit7.OnExit = [this] { SaiValor(); };
    DBEdit3.OnExit = [this] { SaiValor(); };
    dbMultaPerc.OnExit = [this] { SaiPercentualMulta(); };
    dbMoraPerc.OnExit = [this] { SaiPercentualMora(); };
    DBEdit12.OnExit = [this] {
        if (!Editando())
            return;
        // An interest amount and a daily late charge exclude each other, and the one left last
        // wins; SaiPercentualMora does the reverse. JUROS_MORA must be zeroed as well, or the next
        // run of SaiPercentualMora would compute MORA_DIARIA again from the percentage.
        if (MainTable["VALOR_JUROS"].AsFloat() != 0 && MainTable["MORA_DIARIA"].AsFloat() != 0) {
            MainTable["MORA_DIARIA"] = 0;
            MainTable["JUROS_MORA"] = 0;
        }
        Calcula_Valor_Liquido();
    };
    DBEdit16.OnExit = [this] {
        if (!Editando())
            return;
        // The daily discount replaces the fixed one, whose limit date goes with it. SaiDesconto
        // applies the opposite rule when the fixed discount is left.
        if (MainTable["DESCONTO_DIARIO"].AsFloat() > 0 && MainTable["DESCONTO"].AsFloat() > 0) {
            MainTable["DESCONTO"] = 0;
            MainTable["DATA_DESCONTO"].Clear();
        }
        Calcula_Valor_Liquido();
    };
    AdrockDBCalcEdit4.OnExit = [this] { SaiDesconto(true); };
    DBComboBox1.OnExit = [this] { SaiDesconto(false); };
    dbEdtTaxaBoleto.OnExit = [this] {
        if (Editando() && MainTable["TAXA_BOLETO"].AsFloat() != 0)
            Calcula_Valor_Liquido();
    };
    DBEdit10.OnExit = [this] {
        if (!DBEdit10.Text().trimmed().isEmpty() && Editando())
            MainTable["NOME_BANCO"] =
                BuscaCampo("TALVO_FIN.BANCO", "Nome", "Codigo_Banco", MainTable["CODIGO_BANCO"].Value()).AsString();
    };
}

// Clears a discount limit that falls after the due date. Equal dates pass: with the due date on
// the 10th, a limit on the 10th stays and one on the 11th is cleared. With either date missing
// there is nothing to compare. The message does not stop the method, so the net value is still
// recalculated when asked for.
void TF_Titulo_Pagar_Detalhe::VerificaDataDesconto(bool recalcula)
{
    if (!MainTable["DATA_VENCIMENTO"].IsNull() && !MainTable["DATA_DESCONTO"].IsNull() &&
        MainTable["DATA_VENCIMENTO"].AsDateTime() < MainTable["DATA_DESCONTO"].AsDateTime()) {
        Inform("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!");
        MainTable["DATA_DESCONTO"].Clear();
        if (DBDateEdit4.CanFocus())
            DBDateEdit4.SetFocus();
    }
    if (recalcula)
        Calcula_Valor_Liquido();
}

// Runs when either of two edits is left. The fine and the late charge are percentages of VALOR, so
// they are worked out again on each exit; the amounts below are set on a new title alone, and a
// stored one keeps its own.
void TF_Titulo_Pagar_Detalhe::SaiValor()
{
    GeraCustoTituloPagar();
    SaiPercentualMulta();
    SaiPercentualMora();
    if (MainTable->State() != DataSetState::Insert)
        return;
    // The query takes the row's current VALOR_CAMBIO as a parameter, so it has to be created
    // before that field is overwritten below.
    auto cotacao = CriaQuery(sql::Q_Cotacao, {{"ORIGEM", RG_Origem.Value()},
                                              {"VALOR", MainTable["VALOR_CAMBIO"].Value()},
                                              {"CODIGO_INDICE", MainTable["CODIGO_INDICE"].Value()},
                                              {"HOJE", MainTable["DATA_EMISSAO"].Value()}});
    const double valor = MainTable["VALOR"].AsFloat();
    const double r = CotacaoIndiceHoje(MainTable["CODIGO_INDICE"].Value());
    const bool indiceUm = MainTable["CODIGO_INDICE"].AsInteger() == 1;
    // With a value of 1000 and a rate of 5, index 1 gives a total of 5000 and a title value of
    // 1000; another index gives a total of 1000 and a title value of 5000. In both cases the
    // updated value is 5000 and the open value 1000.
    MainTable["VALOR_TOTAL"] = indiceUm ? valor * r : valor;
    MainTable["VALOR_TITULO"] = indiceUm ? valor : valor * r;
    MainTable["VALOR_ATUALIZADO"] = valor * r;
    MainTable["VALOR_ABERTO"] = valor;
    MainTable["VALOR_CAMBIO"] = cotacao["VALOR_CAMBIO"].Value();
    MainTable["COTACAO_HOJE"] = cotacao["COTACAO_HOJE"].Value();
}

void TF_Titulo_Pagar_Detalhe::SaiPercentualMulta()
{
    // A value of 1000 at 2 percent gives a fine of 20. With no percentage, a fine entered as an
    // amount is left as it is.
    if (MainTable["JUROS_MULTA"].AsFloat() > 0 && Editando())
        MainTable["MULTA"] = MainTable["VALOR"].AsFloat() * MainTable["JUROS_MULTA"].AsFloat() / 100;
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::SaiPercentualMora()
{
    if (!Editando())
        return;
    // The percentage is per day: 1000 at 0.1 gives a daily charge of 1. A zero percentage leaves a
    // typed daily charge alone.
    if (MainTable["JUROS_MORA"].AsFloat() > 0)
        MainTable["MORA_DIARIA"] = MainTable["VALOR"].AsFloat() * MainTable["JUROS_MORA"].AsFloat() / 100;
    // Tested after the calculation above, so a charge just derived from the percentage also
    // removes the interest amount.
    if (MainTable["MORA_DIARIA"].AsFloat() != 0 && MainTable["VALOR_JUROS"].AsFloat() != 0)
        MainTable["VALOR_JUROS"] = 0;
    Calcula_Valor_Liquido();
}

/// Leaving the discount or its type: a discount opens its limit date and drops the daily discount; none closes it.
void TF_Titulo_Pagar_Detalhe::SaiDesconto(bool doValor)
{
    if (!Editando())
        return;
    // A discount greater than the value is refused where it is typed, as the save refuses it.
    const bool percentual = MainTable["DESC_TIPO_DESCONTO"].AsString() == "%";
    VerificaDescontoTitulo(MainTable["VALOR"].AsFloat(), MainTable["DESCONTO"].AsFloat(), percentual,
                           &AdrockDBCalcEdit4);
    const bool comDesconto = MainTable["DESCONTO"].AsFloat() != 0;
    // The limit date and the type box are enabled before the focus is moved further down, because
    // a disabled control cannot take it. The type box is switched only on leaving the discount
    // itself.
    DBDateEdit4.SetEnabled(comDesconto);
    if (doValor) {
        DBComboBox1.SetEnabled(comDesconto);
        DBComboBox1.SetColor(comDesconto ? Color::Window : Color::Locked);
    }
    if (comDesconto) {
        if (MainTable["DESCONTO_DIARIO"].AsFloat() != 0)
            MainTable["DESCONTO_DIARIO"] = 0;
        // The focus follows the order of entry: from the discount to its type, and from the type
        // to the limit date.
        TControl& proximo = doValor ? static_cast<TControl&>(DBComboBox1) : DBDateEdit4;
        if (proximo.CanFocus())
            proximo.SetFocus();
    } else {
        MainTable["DATA_DESCONTO"].Clear();
        if (DBEdit16.CanFocus())
            DBEdit16.SetFocus();
    }
    // Comes last, once the daily discount or the limit date has been cleared, so that the net
    // value is worked out on the final fields.
    Calcula_Valor_Liquido();
}

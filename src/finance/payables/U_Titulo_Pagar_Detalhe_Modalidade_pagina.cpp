// The controls of a bank page and of its sub-pages, and how a page shows the sub-page and panels of a payment form.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "frame/Controles.h"
#include "platform/ui/Layout.h"

namespace {

std::vector<Choice> Formas(const BancoPagina& banco)
{
    std::vector<Choice> itens;
    for (const FormaLancamento& forma : banco.formas)
        if (forma.item)
            itens.push_back({forma.rotulo, forma.codigo});
    return itens;
}

std::vector<Choice> ServicosCredito(int banco)
{
    if (banco == 341)
        return {{"Dividendos", "10"},
                {"Debêntures ", "15"},
                {"Fornecedores", "20"},
                {"Tributos", "22"},
                {"Salários", "30"},
                {"Fundos De Investimentos", "40"},
                {"Sinistros De Seguros", "50"},
                {"Despesas Viajante Em Trânsito", "60"},
                {"Representantes Autorizados", "80"}};
    return {{" Crédito em Conta", "01"},
            {"Pagamento de Aluguel/Condomínio", "02"},
            {"Pagamento de Duplicata/Títulos", "03"},
            {"Pagamento de Dividendos", "04"},
            {"Pagamento de Mensalidade Escolar", "05"},
            {"Pagamento de Salários", "06"},
            {"Pagamento a Fornecedores", "07"},
            {"Operações de Câmbios/Fundos/Bolsa de Valores", "08"},
            {"Repasse de Arrecadação/Pagamento de Tributos", "09"}};
}

std::vector<Choice> ServicosPix(int banco)
{
    if (banco == 341)
        return {{"Dividendos", "10"},
                {"Debêntures ", "15"},
                {"Fornecedores", "20"},
                {"Tributos", "22"},
                {"Salários", "30"},
                {"Fundos De Investimentos", "40"},
                {"Sinistros De Seguros", "50"},
                {"Despesas Viajante Em Trânsito", "60"},
                {"Representantes Autorizados", "80"},
                {"Benefícios", "90"},
                {"Diversos", "98"}};
    return {{" Crédito em Conta", "01"},
            {"Pagamento de Aluguel/Condomínio", "02"},
            {"Pagamento de Duplicata/Títulos", "03"},
            {"Pagamento de Dividendos", "04"},
            {"Pagamento de Mensalidade Escolar", "05"},
            {"Pagamento de Salários", "06"},
            {"Pagamento a Fornecedores", "07"},
            {"Operações de Câmbios/Fundos/Bolsa de Valores", "08"},
            {"Repasse de Arrecadação/Pagamento de Tributos", "09"},
            {"Transferência Internacional em Real", "10"},
            {"DOC para Poupança", "11"},
            {"DOC para Depósito Judicial", "12"},
            {"Outros", "13"},
            {"Pagamento de bolsa auxílio", "16"},
            {"Remuneração à cooperado", "17"},
            {"Pagamento de honorários", "18"},
            {"Pagamento de prebenda (Remuneração a padres e sacerdotes)", "19"}};
}

std::vector<Choice> ServicosTributo(int banco)
{
    if (banco == 341 || banco == 237)
        return {{"Pagamento de Tributos", "22"}, {"Pagamento Benefícios", "90"}, {"Pagamentos Diversos", "98"}};
    return {{"Consulta de Tributos a pagar", "14"},
            {"Pagamento de Contas, Tributos e Impostos", "22"},
            {"Pagamento Benefícios", "90"},
            {"Pagamentos Diversos", "98"}};
}

/// The clearing houses that a bank's credit sub-page offers, where it offers them as a group.
std::vector<Choice> Camaras(int banco)
{
    if (banco == 422)
        return {{"DOC", "01"}, {"TED", "02"}, {"CC", "03"}};
    if (banco == 41)
        return {{"DOC", "700"}, {"TED", "018"}, {"PIX", "009"}};
    return {{"DOC", "700"}, {"TED", "018"}};
}

/// Banrisul also pays a PIX into the payee's bank data.
std::vector<Choice> TiposChave(int banco)
{
    std::vector<Choice> tipos{{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}};
    if (banco == 41)
        tipos.push_back({"Dados Bancários", "05"});
    return tipos;
}

/// The kinds of document that Bradesco PAGFOR pays.
std::vector<Choice> TiposDocumentoPagFor()
{
    return {
        {"Nota Fiscal/Fatura", "01"}, {"Fatura", "02"}, {"Nota Fiscal", "03"}, {"Duplicata", "04"}, {"Outros", "05"}};
}

/// The purposes of a DOC or TED to another holder.
std::vector<Choice> FinalidadesDocTed()
{
    return {{"Crédito em Conta Corrente", "1"},
            {"Pagamento de Aluguel/Condomínio", "2"},
            {"Pagamento de Duplicata/Títulos", "3"},
            {"Pagamento de Dividendos", "4"},
            {"Pagamento de Mensalidade Escolar", "5"},
            {"Pagamento de Salários", "6"},
            {"Pagamento a Fornecedores", "7"},
            {"Operações de Câmbios/Fundos/Bolsa de Valores", "8"},
            {"Repasse de Arrecadação/Pagamento de Tributos", "9"},
            {"Transferência Internacional em Real", "10"},
            {"DOC para Poupança", "11"},
            {"DOC para Depósito Judicial", "12"},
            {"Outros", "13"}};
}

/// What a control is called on each of the pages whose forms come from the database.
enum class Lista { Forma, Camara, Favorecido, Paginas };
const char* NomeLista(int banco, Lista controle)
{
    struct Nomes {
        int banco;
        const char *forma, *camara, *favorecido, *paginas;
    };
    static const Nomes nomes[] = {
        {41, "cmbBanrisulModalidade", "rgpBanrisulCamaraCompensacao", "PnlBanrisulFavorecido",
         "pgcBanrisulTipoDocumentos"},
        {422, "cmbSafraModalidade", "rgpSafraCamaraCompensacao", "PnlSafraFavorecido", "pgcSafraTipoDocumentos"},
        {637, "cmbSofisaModalidade", "rgpSofisaCamaraCompensacao", "pnlSofisaFavorecido", "pgcSofisaTipoDocumentos"},
        {756, "DBLkC_ModalidadeSicoob", "cxDBRadioGroup28", "PnlFavorecidoCPF_CNPJSicoob", "PgCSicoob"},
    };
    for (const Nomes& n : nomes)
        if (n.banco == banco)
            switch (controle) {
            case Lista::Forma:
                return n.forma;
            case Lista::Camara:
                return n.camara;
            case Lista::Favorecido:
                return n.favorecido;
            case Lista::Paginas:
                return n.paginas;
            }
    return nullptr;
}

/// Some banks number the contributor's CNPJ 1 and CPF 2, the others the reverse.
std::vector<Choice> Contribuintes(int banco)
{
    const bool cnpjPrimeiro = banco == 1 || banco == 356 || banco == 237;
    return {{"CNPJ", cnpjPrimeiro ? "1" : "2"},
            {"CPF", cnpjPrimeiro ? "2" : "1"},
            {"NIT / PIS / PASEP", "3"},
            {"CEI", "4"},
            {"NB", "6"},
            {"Nº do Título", "7"},
            {"DEBCAD", "8"},
            {"REFERÊNCIA", "9"}};
}

const char* Legenda(Papel papel)
{
    switch (papel) {
    case Papel::Nenhum:
        return "";
    case Papel::CC:
        return "Crédito em Conta Corrente";
    case Papel::DOC:
        return "DOC - Documento de Ordem de Crédito";
    case Papel::LIQ:
        return "Liquidação de Títulos";
    case Papel::TRIB:
        return "Tributos";
    case Papel::IPVA:
        return "IPVA";
    case Papel::CTB:
        return "Contas e Tributos com Código de Barras";
    case Papel::PIX:
        return "PIX";
    case Papel::CHQ:
        return "Cheque OP";
    case Papel::DDA:
        return "Rastreamento de Titulos (DDA)";
    }
    return "";
}

/// The name that the bank's table gives the sub-page of a role.
const char* Nome(const BancoPagina& banco, Papel papel)
{
    for (const auto& [p, nome] : banco.subPaginas)
        if (p == papel)
            return nome;
    return nullptr;
}

} // namespace

ContaFavorecido::ContaFavorecido(TForm* form, bool titulo)
    : titulo(titulo),
      Banco{form, "CODIGO_BANCO_FORNECEDOR", {.chars = 6}},
      psqBanco{form, Icon::Search, {.hint = "Pesquisa Banco"}},
      Nome{form, "BANCO_CREDITO", {.stretch = true, .visible = !titulo}},
      lblNome{form, "", {.bold = true, .stretch = true, .visible = titulo}},
      CadastraBanco{form, Icon::Bank, {.hint = "Cadastrar Bancos"}},
      Agencia{form, "CODIGO_AGENCIA_FORNECEDOR", {.chars = 8, .visible = !titulo}},
      DigitoAgencia{form, "DIGITO_AGENCIA_FORNECEDOR", {.chars = 2, .visible = !titulo}},
      Conta{form, "CONTA_CORRENTE_FORNECEDOR", {.chars = 14, .visible = !titulo}},
      DigitoConta{form, "DIGITO_CONTA_FORNECEDOR", {.chars = 2, .visible = !titulo}}
{}

ContaFavorecido::operator Layout()
{
    if (titulo)
        return Form{{"Banco", Row{Banco, psqBanco, lblNome, CadastraBanco}}};
    return Form{
        {"Banco", Row{Banco, psqBanco, Nome, CadastraBanco}},
        {"Agência", Row{Agencia, "-", DigitoAgencia, "Conta Corrente", Conta, "-", DigitoConta, Stretch}},
    };
}

PaginaBanco::PaginaBanco(TForm* form, const BancoPagina& banco, TQuery& grade, const ListasBanco& listas)
    : banco(banco),
      Tab{form, banco.legenda, {.name = banco.pagina}},
      Forma{form, "MODALIDADE_PAGAMENTO", Formas(banco), {.chars = 62}},
      pnlFavorecido{form, {.name = NomeLista(banco.banco, Lista::Favorecido)}},
      Favorecido{form, "RAZAO_SOCIAL_FAVORECIDO", {.stretch = true}},
      pnlDadosFavorecido{form},
      TipoPessoa{form, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", {{"Física", "F"}, {"Jurídica", "J"}}},
      Documento{form, "CNPJ_CPF_FAVORECIDO", {.chars = 18}},
      Paginas{form, {.name = NomeLista(banco.banco, Lista::Paginas)}},
      CC{form, Legenda(Papel::CC), {.name = Nome(banco, Papel::CC)}},
      DOC{form, Legenda(Papel::DOC), {.name = Nome(banco, Papel::DOC)}},
      LIQ{form, Legenda(Papel::LIQ), {.name = Nome(banco, Papel::LIQ)}},
      TRIB{form, Legenda(Papel::TRIB), {.name = Nome(banco, Papel::TRIB)}},
      IPVA{form, Legenda(Papel::IPVA), {.name = Nome(banco, Papel::IPVA)}},
      CTB{form, Legenda(Papel::CTB), {.name = Nome(banco, Papel::CTB)}},
      PIX{form, Legenda(Papel::PIX), {.name = Nome(banco, Papel::PIX)}},
      CHQ{form, Legenda(Papel::CHQ), {.name = Nome(banco, Papel::CHQ)}},
      DDA{form, Legenda(Papel::DDA), {.name = Nome(banco, Papel::DDA)}},
      ContaCC{form, false},
      ContaDOC{form, false},
      ContaLIQ{form, true},
      TipoConta{form, "TIPO_CONTA", "Tipo Conta", {{"Conta Corrente", "1"}, {"Poupança", "2"}}},
      Finalidade{form, "FINALIDADE_DOC", {.chars = 4}},
      Compensacao{form, "CODIGO_COMPENSACAO", {.chars = 4}},
      HoraConsulta{form, "HORA_CONSULTA_SALDO", {.chars = 6}},
      Instrucao{form, "INSTRUCAO", {.stretch = true}},
      ServicoCredito{form, "FINALIDADE_DOC", "Tipo Serviço", ServicosCredito(banco.banco), {.columns = 2}},
      ServicoPix{
          form, "FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento", ServicosPix(banco.banco), {.columns = 2}},
      ServicoTributoLista{
          form, "FINALIDADE_DOC", "Tipo Serviço / Tipo do Pagamento", ServicosTributo(banco.banco), {.columns = 2}},
      pnlFilial{form, {.visible = false}},
      Filial{form, "CODIGO_FILIAL", {.chars = 5}},
      psqFilial{form, Icon::Search, {.hint = "Pesquisa Filial"}},
      lblFilial{form, ""},
      lblCodigoBoleto{form, "Código de Barra"},
      CodigoBoleto{form, {.chars = 50, .maxLength = 47}},
      LimpaBoleto{form, Icon::Clear, {.hint = "Limpa o código"}},
      TipoLayout{form, " Tipo Lay-Out ", {"Código de Barra", "Linha Digitável"}},
      TipoCodBar{form, "ID_TIPO_CODBAR", {.chars = 6}},
      psqTipoCodBar{form, Icon::Search, {.hint = "Pesquisa Banco"}},
      lblTipoCodBar{form, ""},
      GradeBoleto{form, grade, {.lines = 5}},
      Vencimento{form, "DATA_VENCIMENTO_BOLETO"},
      Pagamento{form, "DATA_PAGAMENTO_BOLETO"},
      ValorDocumento{form, "VALOR_DOCUMENTO"},
      TipoLayoutContas{form, " Tipo Lay-Out ", {"Código de Barra", "Linha Digitável"}},
      CodigoBarraContas{form, "CODIGO_BARRA_BOLETO", {.chars = 46, .maxLength = 44}},
      LimpaCodigoContas{form, Icon::Clear, {.hint = "Limpa o código de barras"}},
      Bloco1{form, "LINHA_DIGITAVEL_BLOCO1", {.chars = 13, .maxLength = 12}},
      Bloco2{form, "LINHA_DIGITAVEL_BLOCO2", {.chars = 13, .maxLength = 12}},
      Bloco3{form, "LINHA_DIGITAVEL_BLOCO3", {.chars = 13, .maxLength = 12}},
      Bloco4{form, "LINHA_DIGITAVEL_BLOCO4", {.chars = 13, .maxLength = 12}},
      LimpaLinhaContas{form, Icon::Clear, {.hint = "Limpa a linha digitável"}},
      VencimentoContas{form, "DATA_VENCIMENTO_BOLETO"},
      PagamentoContas{form, "DATA_PAGAMENTO_BOLETO"},
      ValorContas{form, "VALOR"},
      Receita{form, "CODIGO_RECEITA_TRIBUTO", {.chars = 6}},
      IdContribuinte{form, "ID_CONTRIBUINTE", {.chars = 18}},
      Contribuinte{form, "NOME_CONTRIBUINTE", {.stretch = true}},
      pnlFGTS{form},
      pnlExercicio{form},
      pnlParcela{form},
      pnlReceita{form},
      pnlOutras{form},
      pnlIe{form},
      pnlDivida{form},
      pnlServico{form},
      pnlHonorario{form},
      pnlCodigo{form},
      pnlReferencia{form},
      IdFgts{form, "ID_FGTS", {.chars = 16}},
      Lacre{form, "NUMERO_LACRE_CONECT_SOCIAL", {.chars = 9}},
      DigitoLacre{form, "DIGITO_LACRE_CONECT_SOCIAL", {.chars = 2}},
      lblExercicio{form, "Exercício"},
      Exercicio{form, "EXERCICIO", {.chars = 8}},
      Parcela{form, "NUMERO_PARCELA_NOTIFICACAO", {.chars = 12}},
      ReceitaBruta{form, "VALOR_RECEITA_BRUTA_ACUMULADA"},
      OutrasEntidades{form, "VALOR_OUTRAS_ENTIDADES"},
      Honorario{form, "VALOR_HONORARIO"},
      InscricaoEstadual{form, "INSCRICAO_ESTADUAL", {.chars = 14}},
      DividaAtiva{form, "CODIGO_DIVIDA_ATIVA", {.chars = 14}},
      CodigoPagamento{form, "CODIGO_PARAMETRO_PAG_INSS", {.chars = 6, .upperCase = true}},
      Referencia{form, "NUMERO_REFERENCIA_TRIBUTO", {.chars = 17}},
      psqCodigoPagamento{form, Icon::Search, {.hint = "Pesquisa Código Pagamento"}},
      DescricaoPagamento{form, "DESCRICAO_PARAMETRO_PAG_INSS", {.stretch = true}},
      TipoContribuinte{form, "TIPO_CONTRIBUINTE", "Tipo Contribuinte", Contribuintes(banco.banco), {.columns = 4}},
      psqCodReceita{form, Icon::Search, {.hint = "Pesquisa Código GPS", .visible = false}},
      pnlTipoDocumento{form, {.visible = false}},
      TipoDocumento{form, "TIPO_DOCUMENTO", {.chars = 3}},
      psqTipoDocumento{form, Icon::Search, {.hint = "Pesquisa Tipo Documento"}},
      pnlCodigoInss{form, {.visible = false}},
      CodigoInss{form, "CODIGO_PARAMETRO_PAG_INSS", {.chars = 6}},
      psqCodigoInss{form, Icon::Search, {.hint = "Pesquisa Código Pagamento INSS"}},
      DescricaoInss{form, "DESCRICAO_PARAMETRO_PAG_INSS", {.stretch = true}},
      PagamentoFgts{form, "PAGAMENTO_FGTS", "Pagamento de FGTS", {.values = "1;0", .visible = false}},
      PagamentoFgtsContas{form, "PAGAMENTO_FGTS", "Pagamento de FGTS", {.values = "1;0"}},
      Renavam{form, "RENAVAM", {.chars = 12}},
      Placa{form, "PLACA", {.chars = 8, .upperCase = true}},
      Uf{form, "UNIDADE_FEDERATIVA", {.chars = 3, .upperCase = true}},
      Municipio{form, "CODIGO_MUNICIPIO", {.chars = 8}},
      TipoChave{form, "TIPO_CHAVE", "Tipo de Chave", TiposChave(banco.banco), {.columns = banco.banco == 41 ? 5 : 4}},
      Chave{form, "CHAVE_PIX", {.chars = 50, .maxLength = 40}},
      QrCode{form, "PIX_QRCODE", {.lines = 3, .maxLength = 500}},
      Rastreamento{form, "CODIGO_RASTREAMENTO", {.chars = 20}},
      BancoDDA{form, "CODIGO_BANCO_FORNECEDOR", {.chars = 6}},
      psqBancoDDA{form, Icon::Search, {.hint = "Pesquisa Banco"}},
      NomeBancoDDA{form, "BANCO_CREDITO", {.stretch = true}},
      pnlDDA{form, {.name = banco.banco == 237 && !*banco.leiaute ? "Panel14" : nullptr}},
      MoedaDDA{form, "MOEDA", {.chars = 2}},
      CampoLivreDDA{form, "CAMPO_LIVRE", {.chars = 27, .upperCase = true}},
      DigitoDDA{form, "DIGITO_CODIGO_BARRA", {.chars = 2}},
      Reconhecimento{form, "RECONHECIMENTO_DIVIDA", {.chars = 3}},
      Motivo{form, "CODIGO_MOTIVO_ALEGACAO", {.chars = 5}},
      LedBoleto{form, "●", {.fontColor = Color::Gray}},
      lblLeitorBoleto{form, "Leitor CodBar desativado"},
      LedContas{form, "●", {.fontColor = Color::Gray}},
      lblLeitorContas{form, "Leitor CodBar"},
      FormaLista{form,
                 "MODALIDADE_PAGAMENTO",
                 {listas.formas, "MODALIDADE_PAGAMENTO", "DESCRICAO_MODALIDADE"},
                 {.chars = 62, .name = NomeLista(banco.banco, Lista::Forma), .visible = banco.formasDoBanco}},
      pnlListas{form, {.visible = banco.formasDoBanco && banco.banco != 422}},
      FinalidadeLista{form, "FINALIDADE_DOC", {listas.finalidades, "FINALIDADE_DOC", "DESCRICAO_FINALIDADE_DOC"}},
      ServicoLista{form, "COMP_TIPO_SERVICO", {listas.servicos, "COMP_TIPO_SERVICO", "DESCRICAO_COMP_TIPO_SERVICO"}},
      FinalidadeTedLista{form, "FINALIDADE_TED", {listas.finalidadesTed, "FINALIDADE_TED", "DESCRICAO_FINALIDADE_TED"}},
      pnlCamara{form,
                {.name = banco.banco == 422 ? "pnlSafraCamaraCompensacao" : nullptr, .visible = banco.formasDoBanco}},
      Camara{form,
             "CODIGO_COMPENSACAO",
             "Câmara de Compensação",
             Camaras(banco.banco),
             {.name = NomeLista(banco.banco, Lista::Camara)}},
      pnlPix{form, {.name = banco.banco == 41 ? "pnlBanrisulPix" : nullptr, .visible = banco.banco == 41}},
      TipoContaPix{form,
                   "TIPO_CONTA",
                   "Tipo de Conta",
                   {{"Conta Corrente", "01"}, {"Conta Pagamento", "02"}, {"Conta Poupança", "03"}}},
      TipoDocumentoSafra{
          form, "TIPO_DOCUMENTO", "Tipo Documento", {{"Outros", "OUT"}}, {.visible = banco.banco == 422}},
      OcorrenciaSafra{
          form, "INDICATIVO_FORMA_PAGAMENTO", "Ocorrência", {{"Inclusão", "01"}}, {.visible = banco.banco == 422}},
      TipoDocumentoSafraTT{
          form, "TIPO_DOCUMENTO", "Tipo Documento", {{"Outros", "OUT"}}, {.visible = banco.banco == 422}},
      OcorrenciaSafraTT{
          form, "INDICATIVO_FORMA_PAGAMENTO", "Ocorrência", {{"Inclusão", "01"}}, {.visible = banco.banco == 422}},
      pnlPagador{form, {.name = banco.banco == 341 ? "pnlPagadorItau" : nullptr, .visible = banco.banco == 341}},
      Pagador{form, "RAZAO_SOCIAL_PAGADOR", {.stretch = true}},
      DocumentoPagador{form, "CNPJ_CPF_PAGADOR", {.chars = 18}},
      Sacador{form, "RAZAO_SOCIAL_SACADOR", {.stretch = true}},
      DocumentoSacador{form, "CNPJ_CPF_SACADOR", {.chars = 18}},
      TipoPessoaPagador{form, "TIPO_PESSOA_PAGADOR", "", {{"Física", "F"}, {"Jurídica", "J"}}},
      TipoPessoaSacador{form, "TIPO_PESSOA_SACADOR", "", {{"Física", "F"}, {"Jurídica", "J"}}},
      TipoDocTed{
          form, "CAMPO_LIVRE", "Tipo DOC/TED", {{"C (Outra Titularidade)", "C"}, {"D (Mesma Titularidade)", "D"}}},
      FinalidadeDocTed{form, "FINALIDADE_DOC", "Finalidade", FinalidadesDocTed(), {.columns = 3}},
      FinalidadeDocTedCurta{form,
                            "FINALIDADE_DOC",
                            "Finalidade",
                            {{"Crédito em Conta Corrente", "1"}, {"DOC para Depósito Judicial", "12"}},
                            {.visible = false}},
      TipoContaDocTed{form,
                      "TIPO_CONTA",
                      "Tipo Conta",
                      {{"Conta Corrente Individual", "01"},
                       {"Conta Poupança Individual", "02"},
                       {"Conta Depósito Judicial Individual", "03"},
                       {"Conta Corrente Conjunta", "11"},
                       {"Conta Poupança Conjunta", "12"},
                       {"Conta Depósito Judicial Conjunta", "13"}},
                      {.columns = 3}},
      TipoContaDDA{form, "TIPO_CONTA", "Tipo Conta", {{"Conta Corrente", "1"}, {"Poupança", "2"}}},
      TipoDocumentoDDA{form, "TIPO_DOCUMENTO", "Tipo Documento", TiposDocumentoPagFor(), {.columns = 5}}
{
    // Each page leaves the code as the bank stores it; the description comes with the pick.
    Forma.SetVisible(!banco.formas.empty());
    // Itaú and Bradesco list their credit services; the other banks take the code.
    const bool listaServicos = banco.banco == 341 || (banco.banco == 237 && *banco.leiaute);
    ServicoCredito.SetVisible(listaServicos);
    Finalidade.SetVisible(!listaServicos && !banco.formasDoBanco);
    // The banks with lists pick the clearing house in a group, and Banrisul's account types are those of PIX.
    Compensacao.SetVisible(!banco.formasDoBanco);
    TipoConta.SetVisible(banco.banco != 41);
    PagamentoFgtsContas.SetVisible(banco.banco == 41 || banco.banco == 637 || banco.banco == 756);
}

void PaginaBanco::HabilitaContaCC(bool editavel)
{
    for (TDBEdit* edit :
         {&ContaCC.Banco, &ContaCC.Agencia, &ContaCC.DigitoAgencia, &ContaCC.Conta, &ContaCC.DigitoConta})
        HabilitaCampo(*edit, editavel);
    ContaCC.psqBanco.SetEnabled(editavel);
}

void PaginaBanco::HabilitaPix(bool aberto)
{
    for (TControl* controle : std::initializer_list<TControl*>{&pnlPix, &TipoChave, &TipoContaPix})
        controle->SetEnabled(aberto);
    HabilitaCampo(Chave, aberto);
}

TTabSheet* PaginaBanco::SubPagina(Papel papel)
{
    if (!Nome(banco, papel))
        return nullptr;
    switch (papel) {
    case Papel::Nenhum:
        return nullptr;
    case Papel::CC:
        return &CC;
    case Papel::DOC:
        return &DOC;
    case Papel::LIQ:
        return &LIQ;
    case Papel::TRIB:
        return &TRIB;
    case Papel::IPVA:
        return &IPVA;
    case Papel::CTB:
        return &CTB;
    case Papel::PIX:
        return &PIX;
    case Papel::CHQ:
        return &CHQ;
    case Papel::DDA:
        return &DDA;
    }
    return nullptr;
}

void PaginaBanco::Mostra(Papel papel, std::initializer_list<Papel> outras)
{
    for (Papel outra : outras)
        if (TTabSheet* pagina = SubPagina(outra))
            pagina->SetTabVisible(outra == papel);
    if (TTabSheet* pagina = SubPagina(papel)) {
        pagina->SetTabVisible(true);
        Paginas.SetActivePage(*pagina);
    }
}

void PaginaBanco::MostraPaineis(unsigned paineis, const char* exercicio)
{
    const std::pair<TPanel*, Painel> todos[] = {
        {&pnlFGTS, pFGTS},     {&pnlExercicio, pEXE}, {&pnlParcela, pPAR},    {&pnlReceita, pREC},
        {&pnlOutras, pOUT},    {&pnlIe, pIE},         {&pnlDivida, pDIV},     {&pnlServico, pSRV},
        {&pnlHonorario, pHON}, {&pnlCodigo, pCOD},    {&pnlReferencia, pREF}, {&pnlTipoDocumento, pTDOC},
    };
    for (const auto& [painel, bit] : todos)
        painel->SetVisible((paineis & bit) != 0);
    if (exercicio)
        lblExercicio.SetCaption(exercicio);
}

Layout PaginaBanco::Conteudo(Papel papel)
{
    switch (papel) {
    case Papel::Nenhum:
        break;
    case Papel::CC: {
        Layout conteudo = Scroll{
            ContaCC,
            Row{TipoConta, "Finalidade", Finalidade, "Câmara", Compensacao, Stretch},
            ServicoCredito,
            Panel{pnlFilial, Row{"Código Filial", Filial, psqFilial, lblFilial, Stretch}},
            Panel{pnlCodigoInss, Row{"Código Pagamento INSS", CodigoInss, psqCodigoInss, DescricaoInss}},
            Panel{pnlCamara, Camara},
            Panel{pnlListas, Form{{"Tipo Serviço", FinalidadeLista},
                                  {"Complemento", ServicoLista},
                                  {"Finalidade TED", FinalidadeTedLista}}},
            Row{TipoDocumentoSafra, OcorrenciaSafra, Stretch},
        };
        // Banrisul pays a PIX from its credit sub-page, which has none of its own.
        if (!Nome(banco, Papel::PIX))
            conteudo.Add(Panel{pnlPix, TipoChave, TipoContaPix, Form{{"Chave Pix", Row{Chave, Stretch}}}});
        return Page{CC, conteudo};
    }
    case Papel::DOC:
        return Page{DOC, Scroll{ContaDOC, Row{TipoDocTed, "Hora", HoraConsulta, Stretch}, FinalidadeDocTed,
                                FinalidadeDocTedCurta, TipoContaDocTed}};
    case Papel::LIQ:
        return Page{
            LIQ,
            ContaLIQ,
            Form{
                {"Tipo Código Barra", Row{TipoCodBar, psqTipoCodBar, lblTipoCodBar}},
                {lblCodigoBoleto, Row{CodigoBoleto, LimpaBoleto, TipoLayout, LedBoleto, lblLeitorBoleto, Stretch}},
            },
            GradeBoleto,
            Form{
                {"Vencimento", Row{Vencimento, "Pagamento", Pagamento, "Valor Documento", ValorDocumento, Stretch}},
            },
            Row{TipoDocumentoSafraTT, OcorrenciaSafraTT, Stretch},
            Panel{pnlPagador,
                  Form{
                      {"Pagador", Row{Pagador, TipoPessoaPagador, "CNPJ/CPF", DocumentoPagador}},
                      {"Sacador", Row{Sacador, TipoPessoaSacador, "CNPJ/CPF", DocumentoSacador}},
                  }},
            PagamentoFgts};
    case Papel::TRIB:
        return Page{
            TRIB,
            Scroll{Form{
                       {"Código Receita", Row{Receita, psqCodReceita, "Contribuinte", IdContribuinte, Contribuinte}},
                   },
                   TipoContribuinte,
                   Panel{pnlTipoDocumento, Row{"Tipo Documento", TipoDocumento, psqTipoDocumento, Stretch}},
                   Panel{pnlCodigo, Row{"Código Pagamento", CodigoPagamento, psqCodigoPagamento, DescricaoPagamento}},
                   Panel{pnlReferencia, Row{"Referência", Referencia, Stretch}},
                   Panel{pnlExercicio, Row{lblExercicio, Exercicio, Stretch}},
                   Panel{pnlParcela, Row{"Parcela", Parcela, Stretch}},
                   Panel{pnlReceita, Row{"Receita Bruta Acumulada", ReceitaBruta, Stretch}},
                   Panel{pnlOutras, Row{"Valor Outras Entidades", OutrasEntidades, Stretch}},
                   Panel{pnlIe, Row{"Inscrição Estadual", InscricaoEstadual, Stretch}},
                   Panel{pnlDivida, Row{"Dívida Ativa", DividaAtiva, Stretch}},
                   Panel{pnlHonorario, Row{"Honorário", Honorario, Stretch}}, Panel{pnlServico, ServicoTributoLista},
                   Panel{pnlFGTS, Row{"Identificador FGTS", IdFgts, "Lacre", Lacre, "-", DigitoLacre, Stretch}}}};
    case Papel::IPVA:
        return Page{IPVA, Form{
                              {"Renavam", Row{Renavam, "Placa", Placa, "UF", Uf, "Município", Municipio, Stretch}},
                          }};
    case Papel::CTB:
        return Page{
            CTB, TipoLayoutContas,
            Form{
                {"Código de Barras", Row{CodigoBarraContas, LimpaCodigoContas, LedContas, lblLeitorContas, Stretch}},
                {"Linha Digitável", Row{Bloco1, Bloco2, Bloco3, Bloco4, LimpaLinhaContas, Stretch}},
                {"Vencimento", Row{VencimentoContas, "Pagamento", PagamentoContas, "Valor", ValorContas, Stretch}},
            },
            PagamentoFgtsContas};
    case Papel::PIX:
        return Page{PIX,
                    Scroll{TipoChave, Form{{"Chave Pix", Row{Chave, Stretch}}, {"Pix QRCode", QrCode}}, ServicoPix}};
    case Papel::CHQ:
        return Page{CHQ, Form{{"Instrução", Instrucao}}};
    case Papel::DDA:
        return Page{DDA,
                    Form{
                        {"Banco", Row{BancoDDA, psqBancoDDA, NomeBancoDDA}},
                        {"Rastreamento", Row{Rastreamento, Stretch}},
                    },
                    Panel{pnlDDA,
                          Form{
                              {"Moeda", Row{MoedaDDA, "Campo Livre", CampoLivreDDA, "Dígito", DigitoDDA, Stretch}},
                              {"Reconhecimento Dívida", Row{Reconhecimento, "Motivo Alegação", Motivo, Stretch}},
                          }},
                    TipoContaDDA, TipoDocumentoDDA};
    }
    return Stretch;
}

Layout PaginaBanco::Arranjo()
{
    Layout subPaginas(Layout::Kind::Tabs, std::vector<Layout>{Layout(Paginas)});
    for (const auto& [papel, nome] : banco.subPaginas)
        subPaginas.Add(Conteudo(papel));
    return Page{Tab, Row{"Forma de Lançamento", Forma, FormaLista, Stretch},
                Panel{pnlFavorecido, Row{"Favorecido", Favorecido},
                      Panel{pnlDadosFavorecido, Row{TipoPessoa, "CNPJ/CPF", Documento, Stretch}}},
                subPaginas};
}

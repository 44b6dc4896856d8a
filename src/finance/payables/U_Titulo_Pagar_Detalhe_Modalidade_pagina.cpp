// The controls of a bank page and of its sub-pages, and how a page shows the sub-page and panels of a payment form.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "frame/Controles.h"
#include "platform/ui/Layout.h"

namespace {

std::vector<Choice> Formas(const BancoPagina& banco)
{
    std::vector<Choice> itens;
    // A form whose item flag is off stays in the bank's table but is not offered for picking. A
    // bank with no forms at all yields an empty list, and the constructor then hides the whole
    // control.
    for (const FormaLancamento& forma : banco.formas)
        if (forma.item)
            itens.push_back({forma.rotulo, forma.codigo});
    return itens;
}

std::vector<Choice> ServicosCredito(int banco)
{
    // Each choice pairs the text shown with the value stored in FINALIDADE_DOC. Unibanco's values
    // have one digit and the other lists here have two, so a value stored for one bank need not
    // mean anything on another bank's page.
    if (banco == 409)
        return {{"Pagamento Salários", "1"},     {"Pagamento de Fornecedores", "2"},
                {"Pagamento de Terceiros", "3"}, {"Seviços", "4"},
                {"Ordem de Pagamento", "7"},     {"Cheque Administrativo", "8"}};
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
    // This list is built for each remaining bank, but the constructor shows the group only for
    // Itaú, Unibanco and Bradesco with a leiaute. On the screen it is therefore Bradesco's list; a
    // change here shows up nowhere else.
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
    // These are Itaú's credit services with "90" and "98" added. The two lists are written out
    // separately, so a change to a service they share has to be made in both.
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
    // The first nine entries repeat the general credit list and the others exist only for PIX.
    // Sofisa's layout passes "01" to ServicoPixPadrao as the default, so that code has to remain
    // among the values offered to it.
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
    // Both Bradesco pages, with and without a leiaute, take this shorter list. The other banks
    // also get "14", the consultation of taxes to pay; the three shared entries carry the same
    // codes in both lists.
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
    // The second text of each pair is what goes into CODIGO_COMPENSACAO. Santander alone has "810"
    // and "888"; its "018" and "700" are the same codes as in the general list at the end.
    if (banco == 33)
        return {{"TED CIP", "018"}, {"TED STR", "810"}, {"DOC", "700"}, {"TED CIP ou STR", "888"}};
    if (banco == 409)
        return {{"DOC", "5"}, {"TED", "7"}, {"TED Especial", "8"}};
    // Here index 2 is CC, while in Banrisul's group it is PIX. CamaraCompensacaoClick serves both
    // pages and tells them apart by the bank, not by the index. MostraLayoutSafra stores these
    // same three codes by form.
    if (banco == 422)
        return {{"DOC", "01"}, {"TED", "02"}, {"CC", "03"}};
    // PIX must stay third, because CamaraCompensacaoClick recognises it by index 2 and not by
    // "009". The layout and preparation of form "45" store "009" directly, so the code must match
    // theirs as well.
    if (banco == 41)
        return {{"DOC", "700"}, {"TED", "018"}, {"PIX", "009"}};
    // Sofisa and Sicoob show this pair, and LayoutCredito and PreparaCredito store exactly these
    // two codes. Banks whose page hides the group are given it too, without effect on the screen.
    return {{"DOC", "700"}, {"TED", "018"}};
}

/// Banrisul also pays a PIX into the payee's bank data.
std::vector<Choice> TiposChave(int banco)
{
    std::vector<Choice> tipos{{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}};
    // The entry goes at the end, so it gets index 4 and the four keys keep 0 to 3.
    // TipoChaveBanrisulClick and PreparaCamposBanrisul depend on those positions: a type inserted
    // before it would change when the account is locked or emptied.
    if (banco == 41)
        tipos.push_back({"Dados Bancários", "05"});
    return tipos;
}

/// The kinds of document that Bradesco PAGFOR pays.
std::vector<Choice> TiposDocumentoPagFor()
{
    // One list serves two groups, the one on the DDA sub-page and the one on the credit sub-page,
    // both bound to TIPO_DOCUMENTO.
    return {
        {"Nota Fiscal/Fatura", "01"}, {"Fatura", "02"}, {"Nota Fiscal", "03"}, {"Duplicata", "04"}, {"Outros", "05"}};
}

/// The purposes of a DOC or TED to another holder.
std::vector<Choice> FinalidadesDocTed()
{
    // The values have no leading zero, unlike the "01" to "09" of ServicosPix under nearly the
    // same labels. Both lists write FINALIDADE_DOC, so they cannot be exchanged without changing
    // what is stored.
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

/// Some banks number the contributor's CNPJ 1 and CPF 2 on their tax sub-pages, the others the reverse.
bool CnpjPrimeiro(int banco)
{
    // Bradesco is matched by number alone, so both of its pages count here. The IPVA sub-page does
    // not ask this function and puts the CNPJ first for every bank.
    return banco == 1 || banco == 356 || banco == 237;
}

std::vector<Choice> Contribuintes(bool cnpjPrimeiro)
{
    // With true, CNPJ is "1" and CPF "2"; with false, CNPJ is "2" and CPF "1". The same stored
    // number thus means different things from bank to bank, and a row's value can be read only
    // together with its bank. The other codes do not change, and there is no "5".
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
    // There is no default case, so a compiler can warn when a new role is added without a caption.
    // Each result is a literal and never null, which lets the constructor build all nine tabs from
    // here whether or not the bank uses them.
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
    // Reached only by a value that has no case above; the empty text keeps the promise that the
    // result is never null.
    return "";
}

/// The name that the bank's table gives the sub-page of a role.
const char* Nome(const BancoPagina& banco, Papel papel)
{
    // The first entry for a role wins, so a second one for the same role in a bank's table would
    // never be found.
    for (const auto& [p, nome] : banco.subPaginas)
        if (p == papel)
            return nome;
    // Null is an answer with a meaning: the bank has no such sub-page. SubPagina turns it into a
    // null tab, and Conteudo uses it to decide where the PIX fields go.
    return nullptr;
}

} // namespace

// The flag titulo chooses between two forms of the same block. For a boleto only the bank and its
// name as a plain caption show; otherwise the name is a field bound to BANCO_CREDITO and the
// branch and account show too. The controls are created in both cases, so code that touches, say,
// Conta needs no test of the flag.
ContaFavorecido::ContaFavorecido(TForm* form, bool titulo)
    : titulo(titulo),
      Banco{form, "CODIGO_BANCO_FORNECEDOR", {.chars = 6}},
      psqBanco{form, Icon::Search, {.hint = "Pesquisa Banco"}},
      Nome{form, "BANCO_CREDITO", {.stretch = true, .visible = !titulo}},
      lblNome{form, "", {.bold = true, .stretch = true, .visible = titulo}},
      CadastraBanco{form, Icon::Bank, {.hint = "Cadastrar Bancos", .shortcut = "F4"}},
      Agencia{form, "CODIGO_AGENCIA_FORNECEDOR", {.chars = 8, .visible = !titulo}},
      DigitoAgencia{form, "DIGITO_AGENCIA_FORNECEDOR", {.chars = 2, .visible = !titulo}},
      Conta{form, "CONTA_CORRENTE_FORNECEDOR", {.chars = 14, .visible = !titulo}},
      DigitoConta{form, "DIGITO_CONTA_FORNECEDOR", {.chars = 2, .visible = !titulo}},
      lblAgencia{form, "Agência"},
      lblConta{form, "Conta Corrente"}
{}

ContaFavorecido::operator Layout()
{
    // The conversion to Layout lets the whole block be placed in a page like a single control. The
    // boleto form lays out only the bank's row, leaving out the fields that the constructor made
    // invisible.
    if (titulo)
        return Form{{"Banco", Row{Banco, psqBanco, lblNome, CadastraBanco}}};
    return Form{
        {"Banco", Row{Banco, psqBanco, Nome, CadastraBanco}},
        {lblAgencia, Row{Agencia, "-", DigitoAgencia, lblConta, Conta, "-", DigitoConta, Stretch}},
    };
}

// Every control is created for every bank, and those of other banks are hidden, so screen code can
// use any member of any page without testing for it. Several controls share a column:
// FINALIDADE_DOC, for one, has a typed code, option groups and a list from the database, and the
// page shows the one that suits the bank. CodigoBoleto is different: it has no column, so its text
// must be set and cleared by code. The lists passed in feed the lookups for forms, purposes and
// services.
PaginaBanco::PaginaBanco(TForm* form, const BancoPagina& banco, TQuery& grade, const ListasBanco& listas)
    : banco(banco),
      Tab{form, banco.legenda, {.name = banco.pagina}},
      Forma{form, "MODALIDADE_PAGAMENTO", Formas(banco), {.chars = 62}},
      pnlFavorecido{form},
      Favorecido{form, "RAZAO_SOCIAL_FAVORECIDO", {.stretch = true}},
      pnlDadosFavorecido{form},
      TipoPessoa{form, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", {{"Física", "F"}, {"Jurídica", "J"}}},
      Documento{form, "CNPJ_CPF_FAVORECIDO", {.chars = 18}},
      Paginas{form},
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
      LimpaBoleto{form, Icon::Clear, {.hint = "Limpa o código", .shortcut = "F5"}},
      TipoLayout{form, " Tipo Lay-Out ", {"Código de Barra", "Linha Digitável"}},
      TipoCodBar{form, "ID_TIPO_CODBAR", {.chars = 6}},
      psqTipoCodBar{form, Icon::Search, {.hint = "Pesquisa Banco"}},
      lblTipoCodBar{form, ""},
      GradeBoleto{form, grade, {.lines = 4}},
      CampoBoleto{form, {grade, "VALOR_CAMPO"}, {.chars = 30}},
      Vencimento{form, "DATA_VENCIMENTO_BOLETO"},
      Pagamento{form, "DATA_PAGAMENTO_BOLETO"},
      ValorDocumento{form, "VALOR_DOCUMENTO"},
      TipoLayoutContas{form, " Tipo Lay-Out ", {"Código de Barra", "Linha Digitável"}},
      CodigoBarraContas{form, "CODIGO_BARRA_BOLETO", {.chars = 46, .maxLength = 44}},
      LimpaCodigoContas{form, Icon::Clear, {.hint = "Limpa o código de barras", .shortcut = "F5"}},
      Bloco1{form, "LINHA_DIGITAVEL_BLOCO1", {.chars = 13, .maxLength = 12}},
      Bloco2{form, "LINHA_DIGITAVEL_BLOCO2", {.chars = 13, .maxLength = 12}},
      Bloco3{form, "LINHA_DIGITAVEL_BLOCO3", {.chars = 13, .maxLength = 12}},
      Bloco4{form, "LINHA_DIGITAVEL_BLOCO4", {.chars = 13, .maxLength = 12}},
      LimpaLinhaContas{form, Icon::Clear, {.hint = "Limpa a linha digitável", .shortcut = "F6"}},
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
      lblReferencia{form, "Referência"},
      lblCodigoPagamento{form, "Código Pagamento"},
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
      TipoContribuinte{
          form, "TIPO_CONTRIBUINTE", "Tipo Contribuinte", Contribuintes(CnpjPrimeiro(banco.banco)), {.columns = 4}},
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
      NovoRenavam{form, "NOVO_RENAVAM", {.chars = 13, .maxLength = 12}},
      ExercicioIpva{form, "EXERCICIO", {.chars = 6}},
      ReceitaIpva{form, "CODIGO_RECEITA_TRIBUTO", {.chars = 6}},
      IdContribuinteIpva{form, "ID_CONTRIBUINTE", {.chars = 18}},
      ContribuinteIpva{form, "NOME_CONTRIBUINTE", {.stretch = true}},
      TipoContribuinteIpva{form, "TIPO_CONTRIBUINTE", "Tipo Contribuinte", Contribuintes(true), {.columns = 4}},
      TipoChave{form, "TIPO_CHAVE", "Tipo de Chave", TiposChave(banco.banco), {.columns = banco.banco == 41 ? 5 : 4}},
      Chave{form, "CHAVE_PIX", {.chars = 50, .maxLength = 40}},
      QrCode{form, "PIX_QRCODE", {.lines = 3, .maxLength = 500}},
      Rastreamento{form, "CODIGO_RASTREAMENTO", {.chars = 20}},
      BancoDDA{form, "CODIGO_BANCO_FORNECEDOR", {.chars = 6}},
      psqBancoDDA{form, Icon::Search, {.hint = "Pesquisa Banco"}},
      NomeBancoDDA{form, "BANCO_CREDITO", {.stretch = true}},
      pnlDDA{form},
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
                 {.chars = 62, .visible = banco.formasDoBanco}},
      pnlListas{form, {.visible = banco.formasDoBanco && banco.banco != 422}},
      FinalidadeLista{form, "FINALIDADE_DOC", {listas.finalidades, "FINALIDADE_DOC", "DESCRICAO_FINALIDADE_DOC"}},
      ServicoLista{form, "COMP_TIPO_SERVICO", {listas.servicos, "COMP_TIPO_SERVICO", "DESCRICAO_COMP_TIPO_SERVICO"}},
      FinalidadeTedLista{form, "FINALIDADE_TED", {listas.finalidadesTed, "FINALIDADE_TED", "DESCRICAO_FINALIDADE_TED"}},
      pnlCamara{form, {.visible = banco.formasDoBanco}},
      Camara{form, "CODIGO_COMPENSACAO", "Câmara de Compensação", Camaras(banco.banco)},
      pnlPix{form, {.visible = banco.banco == 41}},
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
      pnlPagador{form, {.visible = banco.banco == 341}},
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
      TipoDocumentoDDA{form, "TIPO_DOCUMENTO", "Tipo Documento", TiposDocumentoPagFor(), {.columns = 5}},
      pnlDocumentoCC{form, {.visible = false}},
      TipoDocumentoCC{form, "TIPO_DOCUMENTO", "Tipo Documento", TiposDocumentoPagFor(), {.columns = 5}},
      pnlHoraSaldo{form, {.visible = false}},
      HoraSaldo{form, "HORA_CONSULTA_SALDO", {.chars = 6}},
      pnlTipoDaConta{form, {.visible = banco.banco == 33}},
      TipoDaConta{form, "TIPO_CONTA", "Tipo da Conta", {{"1 - Conta Corrente", "CC"}, {"2 - Poupança", "PP"}}},
      pnlObservacao{form, {.visible = false}},
      Observacao{form, "OBSERVACAO_PAGFOR", {.lines = 2, .maxLength = 40}},
      ServicoBoleto{form,
                    "FINALIDADE_DOC",
                    "Tipo Serviço",
                    {{"Pagamento Fornecedores", "20"}, {"Pagamentos Diversos", "98"}, {"Tributos", "22"}},
                    {.visible = banco.banco == 1 || banco.banco == 341 || banco.banco == 356 ||
                                (banco.banco == 237 && *banco.leiaute)}},
      pnlTipoServPag{form, {.visible = banco.banco == 1}},
      ServicoFornecedor{form, "FINALIDADE_DOC", "Tipo Serviço", {{"Pagamento Fornecedor", "20"}}},
      pnlParcelaIpva{form, {.visible = banco.banco == 356}},
      ParcelaIpva{form,
                  "NUMERO_PARCELA_NOTIFICACAO",
                  "Parcela",
                  {{"Parcela Única com Desconto", "1"},
                   {"Parcela Única sem Desconto", "2"},
                   {"Parcela Nº 1", "3"},
                   {"Parcela Nº 2", "4"},
                   {"Parcela Nº 3", "5"},
                   {"Parcela Nº 4", "6"},
                   {"Parcela Nº 5", "7"},
                   {"Parcela Nº 6", "8"}},
                  {.columns = 4}}
{
    // Each page leaves the code as the bank stores it; the description comes with the pick.
    Forma.SetVisible(!banco.formas.empty());
    // Itaú and Bradesco list their credit services; the other banks take the code.
    const bool listaServicos = banco.banco == 341 || (banco.banco == 237 && *banco.leiaute) || banco.banco == 409;
    // The option group and the typed code both write FINALIDADE_DOC and never show together. Itaú
    // gets the group and Banco do Brasil, number 1, the typed code; a bank whose forms come from
    // the database does not get the typed code either.
    ServicoCredito.SetVisible(listaServicos);
    Finalidade.SetVisible(!listaServicos && !banco.formasDoBanco);
    // The banks with lists, Santander and Unibanco pick the clearing house in a group; Banrisul's account types are
    // those of PIX, and Santander's have codes of their own.
    const bool camaraEmGrupo = banco.formasDoBanco || banco.banco == 33 || banco.banco == 409;
    // The typed code and the group are two ways to fill CODIGO_COMPENSACAO, so exactly one of them
    // is visible on each page.
    Compensacao.SetVisible(!camaraEmGrupo);
    // This replaces the visibility given when the panel was built, which counted only the banks
    // with database lists; Santander and Unibanco are added here.
    pnlCamara.SetVisible(camaraEmGrupo);
    // TIPO_CONTA has other controls for these two: TipoContaPix for Banrisul, with "01" to "03",
    // and TipoDaConta for Santander, with "CC" and "PP". This one stores "1" or "2", so showing it
    // there would mix two sets of codes in one column.
    TipoConta.SetVisible(banco.banco != 41 && banco.banco != 33);
    // The box is built visible, so without this line each bank's bills sub-page would show it. The
    // one on the boleto sub-page, bound to the same column, is built hidden.
    PagamentoFgtsContas.SetVisible(banco.banco == 41 || banco.banco == 637 || banco.banco == 756);
    // The observation is the title's, which the screen binds it to when it shows.
    Observacao.SetDataSource(nullptr);
    // Naming comes at the end of the body, when all the members whose addresses Nomeia collects
    // have been built.
    Nomeia();
}

namespace {

/// One control's name on each bank's page; a bank whose page has no such control, or does not name it, has none.
struct PorBanco {
    // The null defaults let an entry list only the banks that have the control. Entries use
    // designated initializers, which C++ requires in the order of declaration: .safra before
    // .sofisa, as here. A new bank needs a field in this struct and a case in Do.
    const char *bb = nullptr, *santander = nullptr, *banrisul = nullptr, *pagfor = nullptr, *bradesco = nullptr,
               *itau = nullptr, *real = nullptr, *hsbc = nullptr, *unibanco = nullptr, *safra = nullptr,
               *sofisa = nullptr, *citi = nullptr, *sicoob = nullptr;

    const char* Do(const BancoPagina& pagina) const
    {
        // The choice goes by the bank's number, not by its position in any table. Bradesco is the
        // only number with two pages, and so the only case that looks further than the number.
        switch (pagina.banco) {
        case 1:
            return bb;
        case 33:
            return santander;
        case 41:
            return banrisul;
        case 237:
            // The first character of leiaute is tested, so an empty text means the PAGFOR page and
            // any other text the second Bradesco page. The pointer itself must not be null, as it
            // is read without a test.
            return *pagina.leiaute ? bradesco : pagfor;
        case 341:
            return itau;
        case 356:
            return real;
        case 399:
            return hsbc;
        case 409:
            return unibanco;
        case 422:
            return safra;
        case 637:
            return sofisa;
        case 745:
            return citi;
        case 756:
            return sicoob;
        }
        // A bank without a case gets no names at all, and Nomeia then leaves its controls as they
        // were built.
        return nullptr;
    }
};

} // namespace

void PaginaBanco::Nomeia()
{
    // Each entry pairs the address of one of this page's controls with its names by bank. The
    // addresses are held as TComponent pointers, so edits, labels, buttons and panels, and also
    // the parts of ContaCC, ContaDOC and ContaLIQ, fit in one table. The tabs of the sub-pages are
    // missing because the constructor names them from the bank's own table. Spellings follow no
    // single pattern from bank to bank, so a name cannot be worked out from its neighbours.
    const std::pair<TComponent*, PorBanco> nomes[] = {
        // The page's sub-page control, its payment form, and the payee.
        {&Paginas,
         {.bb = "pgFormaLancBB",
          .santander = "pgFormaLancSantander",
          .banrisul = "pgcBanrisulTipoDocumentos",
          .pagfor = "PageControl2",
          .bradesco = "pgFormaLancBradesco",
          .itau = "pgFormaLancItau",
          .real = "pgFormaLancReal",
          .hsbc = "PageControl3",
          .unibanco = "pgFormaLancUnb",
          .safra = "pgcSafraTipoDocumentos",
          .sofisa = "pgcSofisaTipoDocumentos",
          .citi = "pgFormaLancCtb",
          .sicoob = "PgCSicoob"}},
        {&Forma,
         {.bb = "dbFormaLancamento",
          .santander = "dbFormaLancamentoSantander",
          .pagfor = "DBComboBox1",
          .bradesco = "DBCBFormaLancamentoBradesco",
          .itau = "dbFormaLancamentoItau",
          .real = "dbFormaLancamentoReal",
          .hsbc = "DBComboBox2",
          .unibanco = "dbFormaLancamentoUnb",
          .citi = "dbFormaLancamentoCtb"}},
        {&FormaLista,
         {.banrisul = "cmbBanrisulModalidade",
          .safra = "cmbSafraModalidade",
          .sofisa = "cmbSofisaModalidade",
          .sicoob = "DBLkC_ModalidadeSicoob"}},
        {&pnlFavorecido,
         {.bb = "pnlFavorecidoBB",
          .santander = "pnlFavorecidoSantander",
          .banrisul = "PnlBanrisulFavorecido",
          .bradesco = "pnlFavorecidoBradesco",
          .itau = "pnlFavorecidoItau",
          .real = "pnlFavorecidoReal",
          .unibanco = "pnlFavorecidoUnb",
          .safra = "PnlSafraFavorecido",
          .sofisa = "pnlSofisaFavorecido",
          .citi = "pnlFavorecidoCtb",
          .sicoob = "PnlFavorecidoCPF_CNPJSicoob"}},
        {&pnlDadosFavorecido,
         {.bb = "pnlDadosFavorecidoBB",
          .santander = "pnlDadosFavorecidoSantander",
          .bradesco = "pnlDadosFavorecidoBradesco",
          .itau = "pnlDadosFavorecidoItau",
          .real = "pnlDadosFavorecidoReal",
          .unibanco = "pnlDadosFavorecidoUnb",
          .citi = "pnlDadosFavorecidoCtb"}},
        {&Favorecido,
         {.banrisul = "edtBanrisulFavorecido",
          .pagfor = "DBEdit32",
          .hsbc = "DBEdit4",
          .safra = "edtSafraFavorecido",
          .sofisa = "edtSofisaFavorecido"}},
        {&TipoPessoa, {.bb = "rgTipoPessoaBB", .real = "rgTipoPessoaReal"}},
        {&Documento, {.hsbc = "DBEdit5"}},
        {&TipoConta, {.hsbc = "AdrockDBRadioGroup6"}},
        // The payee's account on the credit sub-page.
        {&ContaCC.Banco,
         {.bb = "dbeCodBancoForn",
          .santander = "dbeCodBancoFornSantander",
          .banrisul = "edtBanrisulBancoFornecedor",
          .pagfor = "DBEdit19",
          .bradesco = "dbeCodBancoFornBradesco",
          .itau = "dbeCodBancoFornItau",
          .real = "dbeCodBancoFornReal",
          .hsbc = "DBEdit6",
          .unibanco = "dbeCodBancoFornUnb",
          .safra = "edtSafraBancoFornecedor",
          .sofisa = "edtSofisaBancoFornecedor",
          .citi = "dbeCodBancoFornCtb",
          .sicoob = "DBEdit156"}},
        {&ContaCC.psqBanco,
         {.bb = "psqBancoBB1",
          .santander = "psqBancoSantander1",
          .banrisul = "btnBanrisulBancoFornecedor",
          .pagfor = "SpeedButton2",
          .bradesco = "psqBancoBradesco",
          .itau = "psqBancoItau1",
          .real = "psqBancoReal1",
          .hsbc = "SpeedButton8",
          .unibanco = "psqBancoUnb1",
          .safra = "btnSafraBancoFornecedor",
          .sofisa = "btnSofisaBancoFornecedor",
          .citi = "psqBancoCtb1",
          .sicoob = "SpeedButton29"}},
        {&ContaCC.CadastraBanco,
         {.banrisul = "SpeedButton35",
          .hsbc = "SpeedButton11",
          .safra = "btnCadastraBancoSafra",
          .sofisa = "SpeedButton36",
          .sicoob = "SpeedButton31"}},
        {&ContaCC.Agencia,
         {.bb = "dbAgFornBB", .bradesco = "dbAgFornBradesco", .itau = "dbAgFornItau", .hsbc = "DBEdit7"}},
        {&ContaCC.DigitoAgencia,
         {.bb = "dbDigAgFornBB", .bradesco = "dbDigAgFornBradesco", .itau = "dbDigAgFornItau", .hsbc = "DBEdit9"}},
        {&ContaCC.Conta,
         {.bb = "dbCcFornBB",
          .bradesco = "dbCcFornBradesco",
          .itau = "dbCcFornItau",
          .real = "dbCcFornReal",
          .hsbc = "DBEdit8"}},
        {&ContaCC.DigitoConta,
         {.bb = "dbDigCcFornBB",
          .bradesco = "dbDigCcFornBradesco",
          .itau = "dbDigCcFornItau",
          .real = "dbDigCcFornReal",
          .hsbc = "DBEdit10"}},
        {&pnlFilial, {.citi = "pnlFilialCCCtb"}},
        {&Filial, {.citi = "dbeFilialCitiBank"}},
        {&psqFilial, {.citi = "psqFilialCitiBank"}},
        {&lblFilial, {.citi = "lblFilialCitiBank"}},
        {&CodigoInss, {.hsbc = "DBEdit11"}},
        {&psqCodigoInss, {.hsbc = "SpeedButton9"}},
        {&DescricaoInss, {.hsbc = "DBText4"}},
        {&pnlCamara, {.santander = "pnlCamaraCompensacaoSantander", .safra = "pnlSafraCamaraCompensacao"}},
        {&Camara,
         {.santander = "rgCamaraCompensacaoSantander",
          .banrisul = "rgpBanrisulCamaraCompensacao",
          .unibanco = "rgCamaraCompensacaoUnb",
          .safra = "rgpSafraCamaraCompensacao",
          .sofisa = "rgpSofisaCamaraCompensacao",
          .sicoob = "cxDBRadioGroup28"}},
        {&ServicoCredito,
         {.bradesco = "rgTipoServicoBradesco", .itau = "rgTipoServicoItau", .unibanco = "rgTipoServicoUnb"}},
        {&pnlTipoServPag, {.bb = "pnlTipoServPagBB"}},
        {&ServicoFornecedor, {.bb = "rgTipoServicoBB"}},
        {&TipoDocumentoSafra, {.safra = "rgSafraTipoDocumento"}},
        {&OcorrenciaSafra, {.safra = "rgSafraCodigoOcorrencia"}},
        // Bradesco PAGFOR's DOC and TED, and its DDA.
        {&ContaDOC.Banco, {.pagfor = "DBEdit26"}},
        {&ContaDOC.psqBanco, {.pagfor = "SpeedButton3"}},
        {&TipoDocTed, {.pagfor = "AdrockRadioGroup2"}},
        {&FinalidadeDocTed, {.pagfor = "AdrockRadioGroup3"}},
        {&FinalidadeDocTedCurta, {.pagfor = "AdrockRadioGroup4"}},
        {&HoraConsulta, {.pagfor = "AdrockDBDateTimeEdit4"}},
        {&TipoContaDocTed, {.pagfor = "AdrockDBRadioGroup1"}},
        {&BancoDDA, {.pagfor = "DBEdit115"}},
        {&psqBancoDDA, {.pagfor = "SpeedButton4"}},
        {&pnlDDA, {.pagfor = "Panel14"}},
        {&TipoContaDDA, {.pagfor = "cxDBRadioGroup10"}},
        {&TipoDocumentoDDA, {.pagfor = "cxDBRadioGroup18"}},
        {&TipoDocumentoCC, {.pagfor = "AdrockRadioGroup5"}},
        {&HoraSaldo, {.pagfor = "AdrockDBDateTimeEdit1"}},
        // A boleto: its code, the layout, the bar-code type and the bank that issued it.
        {&CodigoBoleto,
         {.bb = "edtCodBarBB",
          .santander = "edtCodBarSantander",
          .banrisul = "edtBanrisulCodBarraTT",
          .pagfor = "ed_Codigo_Barra",
          .bradesco = "edtCodBarBradesco",
          .itau = "edtCodBarItau",
          .real = "edtCodBarReal",
          .hsbc = "edtCodBarHSBC",
          .unibanco = "edtCodBarUnb",
          .safra = "edtSafraCodBarraTT",
          .sofisa = "edtSofisaCodBarraTT",
          .citi = "edtCodBarCtb",
          .sicoob = "EdtCodBarraSicoob"}},
        {&lblCodigoBoleto,
         {.bb = "lblCodBarBB",
          .santander = "lblCodBarSantander",
          .banrisul = "lblBanrisulCodBarras",
          .pagfor = "lb_Linha_Barra",
          .bradesco = "Label230",
          .itau = "lblCodBarItau",
          .real = "lblCodBarReal",
          .hsbc = "Label20",
          .unibanco = "lblCodBarUnb",
          .safra = "lblSafraCodBarras",
          .sofisa = "lblSofisaCodBarras",
          .citi = "lblCodBarCtb",
          .sicoob = "Label296"}},
        {&LimpaBoleto,
         {.bb = "btnApagaCodBarBB",
          .santander = "SpeedButton23",
          .banrisul = "btnBanrisulCodBarraLimpa",
          .pagfor = "SpeedButton1",
          .bradesco = "SpeedButton26",
          .itau = "SpeedButton22",
          .real = "SpeedButton16",
          .hsbc = "SpeedButton12",
          .unibanco = "SpeedButton18",
          .safra = "btnSafraCodBarraLimpa",
          .sofisa = "btnSofisaCodBarraLimpa",
          .citi = "SpeedButton20",
          .sicoob = "SpBCodigoBarraSicoob"}},
        {&TipoLayout,
         {.bb = "rgTipoLayoutBB",
          .santander = "rgTipoLayoutSantander",
          .banrisul = "rgpBanrisulTipoLayout",
          .pagfor = "rg_Linha_Barra",
          .bradesco = "rgTipoLayoutBradesco",
          .itau = "rgTipoLayoutItau",
          .real = "rgTipoLayoutReal",
          .hsbc = "rgTipoLayoutHSBC",
          .unibanco = "rgTipoLayoutUnb",
          .safra = "rgpSafraTipoLayout",
          .sofisa = "rgpSofisaTipoLayout",
          .citi = "rgTipoLayoutCtb",
          .sicoob = "RdGTipoLayoutSicoob"}},
        {&TipoCodBar,
         {.bb = "dbtTipoCodBarBB",
          .santander = "dbtTipoCodBarSantander",
          .banrisul = "edtBanrisulTipoCodBarraTT",
          .pagfor = "dbtTipoCodBar",
          .bradesco = "dbtTipoCodBarBradesco",
          .itau = "dbtTipoCodBarItau",
          .real = "dbtTipoCodBarReal",
          .hsbc = "dbtTipoCodBarHSBC",
          .unibanco = "dbtTipoCodBarUnb",
          .safra = "edtSafraTipoCodBarraTT",
          .sofisa = "edtSofisaTipoCodBarraTT",
          .citi = "dbtTipoCodBarCtb",
          .sicoob = "DBEdTipoCodBarSicoob"}},
        {&psqTipoCodBar,
         {.bb = "psqTipoCodBarBB",
          .santander = "psqTipoCodBarSantander",
          .banrisul = "btnBanrisulTipoCodigoBarra",
          .pagfor = "psqTipoCodBar",
          .bradesco = "psqTipoCodBarbradesco",
          .itau = "psqTipoCodBarItau",
          .real = "psqTipoCodBarReal",
          .hsbc = "psqTipoCodBarHSBC",
          .unibanco = "psqTipoCodBarUnb",
          .safra = "btnSafraTipoCodigoBarra",
          .sofisa = "btnSofisaTipoCodigoBarra",
          .citi = "psqTipoCodBarCtb",
          .sicoob = "SpBTipoCodigoBarraSicoob"}},
        {&CampoBoleto,
         {.bb = "dbeCampoBoletoBB",
          .santander = "dbeCampoBoletoSantander",
          .banrisul = "edtBanrisulCampoCodBarraTT",
          .pagfor = "dbeCampoBoletoBrd",
          .bradesco = "DBEdit157",
          .itau = "dbeCampoBoletoItau",
          .real = "dbeCampoBoletoReal",
          .hsbc = "dbeCampoBoletoHSBC",
          .unibanco = "dbeCampoBoletoUnb",
          .safra = "edtSafraCampoCodBarraTT",
          .sofisa = "edtSofisaCampoCodBarraTT",
          .citi = "dbeCampoBoletouCtb",
          .sicoob = "DBEdit184"}},
        {&lblTipoCodBar,
         {.bb = "lblTipoCodBarBB",
          .santander = "lblTipoCodBarSantander",
          .banrisul = "LblTipoCodigoBarraBanrisul",
          .pagfor = "lblTipoCodBar",
          .bradesco = "lblTipoCodBarBradesco",
          .itau = "lblTipoCodBarItau",
          .real = "lblTipoCodBarReal",
          .hsbc = "lblTipoCodBarHSBC",
          .unibanco = "lblTipoCodBarUnb",
          .safra = "LblTipoCodigoBarraSafra",
          .sofisa = "LblTipoCodigoBarraSofisa",
          .citi = "lblTipoCodBarCtb",
          .sicoob = "LblTipoCodigoBarraSicoob"}},
        {&ContaLIQ.Banco,
         {.bb = "dbtCodBancoFornBB",
          .santander = "dbtCodBancoFornSantander",
          .banrisul = "edtBanrisulBancoFornecedorTT",
          .pagfor = "edBanco",
          .bradesco = "dbtCodBancoFornBradesco",
          .itau = "dbtCodBancoFornItau",
          .real = "dbtCodBancoFornReal",
          .hsbc = "DBEdit13",
          .unibanco = "dbtCodBancoFornUnb",
          .safra = "edtSafraBancoFornecedorTT",
          .sofisa = "edtSofisaBancoFornecedorTT",
          .citi = "dbtCodBancoFornCtb",
          .sicoob = "DBEdtCodBancoFornSicoob"}},
        {&ContaLIQ.psqBanco,
         {.bb = "psqBancoBB",
          .santander = "psqBancoSantander",
          .banrisul = "btnBanrisulBancoTT",
          .pagfor = "B_Banco_Pagfor",
          .bradesco = "psqBancoBradesco1",
          .itau = "psqBancoItau",
          .real = "psqBancoReal",
          .hsbc = "SpeedButton10",
          .unibanco = "psqBancoUnb",
          .safra = "btnSafraBancoTT",
          .sofisa = "btnSofisaBancoTT",
          .citi = "psqBancoCtb",
          .sicoob = "SpBBancoFornSicoob"}},
        {&ContaLIQ.lblNome,
         {.bb = "lblBancoForn",
          .santander = "lblBancoFornSantander",
          .banrisul = "LblBancoFornBanrisul",
          .pagfor = "lbbanco",
          .bradesco = "lblBancoFornBradesco",
          .itau = "lblBancoFornItau",
          .real = "lblBancoFornReal",
          .hsbc = "Label21",
          .unibanco = "lblBancoFornUnb",
          .safra = "LblBancoFornSafra",
          .sofisa = "LblBancoFornSofisa",
          .citi = "lblBancoFornCtb",
          .sicoob = "LblBancoFornSicoob"}},
        {&LedBoleto,
         {.bb = "ComLed3",
          .santander = "ComLed8",
          .banrisul = "ComLed13",
          .pagfor = "ComLed1",
          .bradesco = "ComLed9",
          .itau = "ComLed7",
          .real = "ComLed4",
          .hsbc = "ComLed2",
          .unibanco = "ComLed5",
          .safra = "ComLed14",
          .sofisa = "ComLed12",
          .citi = "ComLed6",
          .sicoob = "ComLedSicoob"}},
        {&lblLeitorBoleto,
         {.bb = "lblCodBarBrasil",
          .santander = "lblCodBarraSantander",
          .banrisul = "lblBanrisulLeitorCodBarraDesativado",
          .pagfor = "lblCodBarBrd",
          .bradesco = "Label235",
          .itau = "lblCodBarraItau",
          .real = "lblCodBarraReal",
          .hsbc = "lblCodBarHSBC",
          .unibanco = "lblCodBarraUnb",
          .safra = "lblSafraLeitorCodBarraDesativado",
          .sofisa = "lblSofisaLeitorCodBarraDesativado",
          .citi = "lblCodBarraCtb",
          .sicoob = "LblCodBarSicoob"}},
        {&TipoDocumentoSafraTT, {.safra = "rgSafraTipoDocumentoTT"}},
        {&OcorrenciaSafraTT, {.safra = "rgSafraCodigoOcorrenciaTT"}},
        {&pnlPagador, {.itau = "pnlPagadorItau"}},
        {&ServicoBoleto,
         {.bb = "rgTipoServicoDupBB",
          .bradesco = "rgTipoServicoDupBradesco",
          .itau = "rgTipoServicoDupItau",
          .real = "rgTipoServicoDupReal"}},
        {&pnlTipoDaConta, {.santander = "pnlTipoContaSantander"}},
        {&pnlObservacao, {.santander = "pnlObservacao"}},
        {&pnlParcelaIpva, {.real = "pnlParcelaIpvaReal"}},
        // Bills and taxes with a bar code.
        {&CodigoBarraContas,
         {.santander = "edtCodBarraSantanderCtaTriComCodigoBarra",
          .banrisul = "EdtCodBarraBanrisulCtaTriComCodigoBarra",
          .bradesco = "edtCodBarraBradescoCtaTriComCodigoBarra",
          .sofisa = "EdtCodBarraSofisaCtaTriComCodigoBarra",
          .sicoob = "EdtCodBarraSicoobCtaTriComCodigoBarra"}},
        {&Bloco1,
         {.santander = "edtLinDig1SantanderCtaTriComCodigoBarra",
          .banrisul = "EdtLinDig1BanrisulCtaTriComCodigoBarra",
          .bradesco = "edtLinDig1BradescoCtaTriComCodigoBarra",
          .sofisa = "EdtLinDig1SofisaCtaTriComCodigoBarra",
          .sicoob = "EdtLinDig1SicoobCtaTriComCodigoBarra"}},
        {&Bloco2,
         {.santander = "edtLinDig2SantanderCtaTriComCodigoBarra",
          .banrisul = "edtLinDig2BanrisulCtaTriComCodigoBarra",
          .bradesco = "edtLinDig2BradescoCtaTriComCodigoBarra",
          .sofisa = "EdtLinDig2SofisaCtaTriComCodigoBarra",
          .sicoob = "EdtLinDig2SicoobCtaTriComCodigoBarra"}},
        {&Bloco3,
         {.santander = "edtLinDig3SantanderCtaTriComCodigoBarra",
          .banrisul = "edtLinDig3BanrisulCtaTriComCodigoBarra",
          .bradesco = "edtLinDig3BradescoCtaTriComCodigoBarra",
          .sofisa = "EdtLinDig3SofisaCtaTriComCodigoBarra",
          .sicoob = "EdtLinDig3SicoobCtaTriComCodigoBarra"}},
        {&Bloco4,
         {.santander = "edtLinDig4SantanderCtaTriComCodigoBarra",
          .banrisul = "edtLinDig4BanrisulCtaTriComCodigoBarra",
          .bradesco = "edtLinDig4BradescoCtaTriComCodigoBarra",
          .sofisa = "EdtLinDig4SofisaCtaTriComCodigoBarra",
          .sicoob = "EdtLinDig4SicoobCtaTriComCodigoBarra"}},
        {&VencimentoContas,
         {.santander = "edtDataVencimentoSantanderCtaTriComCodigoBarra",
          .banrisul = "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
          .bradesco = "edtDataVencimentoCtaTriComCodigoBarra",
          .sofisa = "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
          .sicoob = "EdtDataVencimentoSicoobCtaTriComCodigoBarra"}},
        {&ValorContas,
         {.santander = "edtValorSantanderCtaTriComCodigoBarra",
          .banrisul = "edtValorBanrisulCtaTriComCodigoBarra",
          .bradesco = "edtValorCtaTriComCodigoBarra",
          .sofisa = "edtValorSofisaCtaTriComCodigoBarra",
          .sicoob = "edtValorSicoobCtaTriComCodigoBarra"}},
        {&TipoLayoutContas,
         {.santander = "rgTipoLayoutSantanderCtaTriComCodigoBarra",
          .banrisul = "RdGTipoLayoutTributosBanrisul",
          .bradesco = "rgTipoLayoutBradescoCtaTriComCodigoBarra",
          .sofisa = "RdGTipoLayoutTributosSofisa",
          .sicoob = "RdGTipoLayoutTributosSicoob"}},
        {&LimpaCodigoContas,
         {.santander = "SpeedButton24",
          .banrisul = "SpeedButton39",
          .bradesco = "SpeedButton27",
          .sofisa = "btnCodBarraSofisaCtaTriComCodigoBarra",
          .sicoob = "SpeedButton30"}},
        {&LimpaLinhaContas,
         {.santander = "SpeedButton28",
          .banrisul = "btnBanrisulCodBrrasLimpaLinhaDigitavel",
          .bradesco = "SpeedButton13",
          .sofisa = "btnSofisaCodBrrasLimpaLinhaDigitavel",
          .sicoob = "SpeedButton32"}},
        {&LedContas, {.santander = "ComLed11", .bradesco = "ComLed10", .sicoob = "ComLedCtoSicoob"}},
        {&lblLeitorContas, {.santander = "Label269", .bradesco = "Label263", .sicoob = "LblCodBarCtoSicoob"}},
        {&PagamentoFgts, {.bb = "ckPagFGTSBB", .real = "ckPagFGTSReal"}},
        {&PagamentoFgtsContas, {.sicoob = "CkBPgtoFGTSSicoob"}},
        // Taxes.
        {&Receita, {.unibanco = "dbeCodReceitaUnb"}},
        {&psqCodReceita, {.unibanco = "psqCodPagGPSUnb"}},
        {&pnlTipoDocumento, {.unibanco = "pnlTipoDocumentoTribUnb"}},
        {&TipoDocumento, {.unibanco = "dbeTipoDocUnb"}},
        {&psqTipoDocumento, {.unibanco = "psqTipoDocUnb"}},
        {&pnlFGTS, {.bb = "pnlFGTSBB"}},
        {&pnlExercicio,
         {.bb = "pnlDataExercicioBB",
          .bradesco = "pnlDataExercicioBradesco",
          .itau = "pnlDataExercicioItau",
          .real = "pnlDataExercicio"}},
        {&lblExercicio,
         {.bb = "lblExercicioBB",
          .banrisul = "LblExercicioBanrisul",
          .bradesco = "lblExercicioBradesco",
          .itau = "lblExercicioItau",
          .real = "lblExercicio",
          .sofisa = "LblExercicioSofisa",
          .sicoob = "LblExercicioSicoob"}},
        {&Exercicio,
         {.banrisul = "edtExercicioBanrisul", .sofisa = "edtExercicioSofisa", .sicoob = "DBEditExercicioSicoob"}},
        {&pnlParcela,
         {.bb = "pnlParcelaTributoBB", .bradesco = "pnlParcelaTributoBradesco", .itau = "pnlParcelaTributoItau"}},
        {&pnlReceita,
         {.bb = "pnlReceitaTributoBB",
          .bradesco = "pnlReceitaTributoBradesco",
          .itau = "pnlReceitaTributoItau",
          .unibanco = "pnlReceitaTributoUnb"}},
        {&pnlOutras,
         {.bb = "pnlValorOutrasEntidadesBB",
          .bradesco = "pnlValorOutrasEntidadesBradesco",
          .itau = "pnlValorOutrasEntidadesItau"}},
        {&pnlIe, {.bb = "pnlIeTributoBB", .bradesco = "pnlIeTributoBradesco", .itau = "pnlIeTributoItau"}},
        {&pnlDivida,
         {.bb = "pnlDividaAtivaTributoBB",
          .bradesco = "pnlDividaAtivaTributoBradesco",
          .itau = "pnlDividaAtivaTributoItau"}},
        {&pnlServico,
         {.bb = "pnlTipoServicoTributoBB",
          .bradesco = "pnlTipoServicoTributoBradesco",
          .itau = "pnlTipoServicoTributoItau"}},
        {&pnlHonorario, {.bradesco = "pnlHonorarioBradesco", .itau = "pnlHonorarioItau"}},
        {&pnlCodigo, {.bradesco = "pnlCodigoPagamentoBradesco", .itau = "pnlCodigoPagamento"}},
        {&pnlReferencia, {.bradesco = "pnlNumReferenciaBradesco", .itau = "pnlNumReferenciaItau"}},
        {&lblReferencia,
         {.santander = "lblReferenciaTributoSantander",
          .banrisul = "lblBanrisulTributoNumeroReferencia",
          .real = "lblReferenciaTributo",
          .unibanco = "lblReferenciaTributoUnb",
          .sofisa = "lblSofisaTributoNumeroReferencia",
          .sicoob = "Label310"}},
        {&Referencia,
         {.santander = "dbeReferenciaTributoSantander",
          .banrisul = "edtBanrisulTributoNumeroReferencia",
          .real = "dbeReferenciaTributo",
          .unibanco = "dbeReferenciaTributoUnb",
          .sofisa = "edtSofisaTributoNumeroReferencia",
          .sicoob = "DBEdit189"}},
        {&CodigoPagamento,
         {.banrisul = "edtBanrisulTributoCodPagamento",
          .sofisa = "edtSofisaTributoCodPagamento",
          .sicoob = "Edt_CodigoPagamentoSicoob"}},
        {&psqCodigoPagamento,
         {.banrisul = "btnBanrisulTributoCodPagamento",
          .bradesco = "psqCodigoPagamentoBradesco",
          .itau = "psqCodigoPagamentoItau",
          .sofisa = "btnSofisaTributoCodPagamento",
          .sicoob = "SpBCodigoPagamentoSicoob"}},
        {&lblCodigoPagamento,
         {.banrisul = "lblBanrisulTributoCodPagamento",
          .sofisa = "lblSofisaTributoCodPagamento",
          .sicoob = "Label320"}},
        {&DescricaoPagamento,
         {.banrisul = "ettBanrisulTributoCodPagamento",
          .sofisa = "ettSofisaTributoCodPagamento",
          .sicoob = "DBText25"}},
        // PIX.
        {&pnlPix, {.banrisul = "pnlBanrisulPix"}},
        {&TipoChave,
         {.banrisul = "ckb_Banrisul_tipo_chave_pix",
          .bradesco = "cxDBRG_tipo_chave_pix",
          .itau = "cxTipoChave",
          .sofisa = "ckb_Sofisa_tipo_chave_pix"}},
        {&TipoContaPix, {.banrisul = "ckb_Banrisul_tipo_conta_pix"}},
        {&Chave,
         {.banrisul = "edt_Banrisul_chave_pix",
          .bradesco = "DBM_chave_pix",
          .itau = "memoChave",
          .sofisa = "edt_Sofisa_chave_pix"}},
        {&QrCode, {.bradesco = "DBM_pix_qrcode", .itau = "memoQRCode", .sofisa = "edt_sofisa_pix_qrcode"}},
        {&ServicoPix,
         {.bradesco = "cxDBRG_tipo_do_pagamento", .itau = "cxDBRG_itau_pix", .sofisa = "ckb_sofisa_tipo_do_pagamento"}},
    };
    // A control without a name for this bank is skipped and keeps the name it had. On Itaú's page,
    // for instance, ContaCC.Banco becomes "dbeCodBancoFornItau", while Filial, which has a name
    // only for Citibank, is passed over.
    for (const auto& [controle, porBanco] : nomes)
        if (const char* nome = porBanco.Do(banco))
            controle->Name = nome;
}

void PaginaBanco::HabilitaContaCC(bool editavel)
{
    // Only the account of the credit sub-page is affected. ContaDOC and ContaLIQ have controls of
    // their own on the same columns and stay as they are.
    for (TDBEdit* edit :
         {&ContaCC.Banco, &ContaCC.Agencia, &ContaCC.DigitoAgencia, &ContaCC.Conta, &ContaCC.DigitoConta})
        HabilitaCampo(*edit, editavel);
    // The search button follows the field, since it would otherwise still offer a way to pick a
    // bank while the code is locked. The button that registers banks is left alone.
    ContaCC.psqBanco.SetEnabled(editavel);
}

void PaginaBanco::HabilitaPix(bool aberto)
{
    // The list type is written out because the pointers have different types and the compiler
    // could not deduce a common one. The state given to TipoChave is read back by
    // TipoChaveBanrisulClick, so this must run before that method decides whether the account is
    // open.
    for (TControl* controle : std::initializer_list<TControl*>{&pnlPix, &TipoChave, &TipoContaPix})
        controle->SetEnabled(aberto);
    // The key is an edit and goes through HabilitaCampo, like the account fields. QrCode is not
    // touched here: Sofisa's layout opens and locks it by itself.
    HabilitaCampo(Chave, aberto);
}

TTabSheet* PaginaBanco::SubPagina(Papel papel)
{
    // All nine tabs exist on every page, so a tab's existence says nothing about the bank. This
    // test makes the bank's table decide, and without it callers would be handed a tab that the
    // bank does not use and that Arranjo never places on the screen.
    if (!Nome(banco, papel))
        return nullptr;
    switch (papel) {
    case Papel::Nenhum:
        // "No role" gives no tab, even if a table were to carry a name for it.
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
    // For a value without a case; callers already have to deal with null for roles that the bank
    // lacks.
    return nullptr;
}

void PaginaBanco::Mostra(Papel papel, std::initializer_list<Papel> outras)
{
    // Only the roles listed are hidden. For Mostra(CC, {CC, LIQ, TRIB}) the tabs of LIQ and TRIB
    // disappear and CC stays, while an IPVA tab that was visible remains so because it is not in
    // the list. Roles that the bank lacks are passed over.
    for (Papel outra : outras)
        if (TTabSheet* pagina = SubPagina(outra))
            pagina->SetTabVisible(outra == papel);
    // The role to show need not be among the others, so it is made visible here in any case, and
    // before it becomes the active page. If the bank lacks it, the active page does not change.
    // The visibility of Paginas itself is left to the caller.
    if (TTabSheet* pagina = SubPagina(papel)) {
        pagina->SetTabVisible(true);
        Paginas.SetActivePage(*pagina);
    }
}

void PaginaBanco::MostraPaineis(unsigned paineis, const char* exercicio)
{
    // Each panel of the tax sub-page that depends on the form is paired with its bit. A new panel
    // needs a bit of its own and a line here; without the line it would keep the visibility it was
    // built with, whatever the form.
    const std::pair<TPanel*, Painel> todos[] = {
        {&pnlFGTS, pFGTS},     {&pnlExercicio, pEXE}, {&pnlParcela, pPAR},    {&pnlReceita, pREC},
        {&pnlOutras, pOUT},    {&pnlIe, pIE},         {&pnlDivida, pDIV},     {&pnlServico, pSRV},
        {&pnlHonorario, pHON}, {&pnlCodigo, pCOD},    {&pnlReferencia, pREF}, {&pnlTipoDocumento, pTDOC},
    };
    // These banks keep the reference on every tax form and open or lock it by the form.
    const bool referenciaFixa = banco.banco == 33 || banco.banco == 356 || banco.banco == 409;
    // Every panel is set on every call, shown or hidden, so nothing is left over from the previous
    // form. The mask pEXE | pOUT shows two of the twelve and hides ten, except for the three banks
    // above, whose reference shows as well, even with a mask of 0.
    for (const auto& [painel, bit] : todos)
        painel->SetVisible((paineis & bit) != 0 || (bit == pREF && referenciaFixa));
    // Null leaves the caption from the previous call, so a form that needs another date format has
    // to pass its text.
    if (exercicio)
        lblExercicio.SetCaption(exercicio);
}

Layout PaginaBanco::Conteudo(Papel papel)
{
    // Each role places the controls that the constructor has already built; nothing is created
    // here, and hidden panels are placed as well so that they can be shown later. Where two
    // sub-pages edit the same column they use two controls, since one control has only one place
    // on the screen.
    switch (papel) {
    case Papel::Nenhum:
        break;
    case Papel::CC: {
        // The parts of all the banks are placed together, and the visibility set by the
        // constructor and by the layouts leaves only the current bank's on the screen.
        // TipoDocumentoSafra and OcorrenciaSafra, for example, are laid out everywhere but visible
        // only for bank 422.
        Layout conteudo = Scroll{
            ContaCC,
            Row{TipoConta, "Finalidade", Finalidade, "Câmara", Compensacao, Stretch},
            Panel{pnlTipoDaConta, TipoDaConta},
            ServicoCredito,
            Panel{pnlTipoServPag, Row{ServicoFornecedor, Stretch}},
            Panel{pnlFilial, Row{"Código Filial", Filial, psqFilial, lblFilial, Stretch}},
            Panel{pnlCodigoInss, Row{"Código Pagamento INSS", CodigoInss, psqCodigoInss, DescricaoInss}},
            Panel{pnlCamara, Camara},
            Panel{pnlListas, Form{{"Tipo Serviço", FinalidadeLista},
                                  {"Complemento", ServicoLista},
                                  {"Finalidade TED", FinalidadeTedLista}}},
            Row{TipoDocumentoSafra, OcorrenciaSafra, Stretch},
            Panel{pnlDocumentoCC, TipoDocumentoCC},
            Panel{pnlHoraSaldo, Row{"Hora Consulta Saldo", HoraSaldo, Stretch}},
        };
        // Banrisul pays a PIX from its credit sub-page, which has none of its own.
        if (!Nome(banco, Papel::PIX))
            conteudo.Add(Panel{pnlPix, TipoChave, TipoContaPix, Form{{"Chave Pix", Row{Chave, Stretch}}}});
        // By now the PIX fields have been added for a bank without a PIX sub-page. TipoChave and
        // Chave are thus placed once, here or on that sub-page. Banks other than Banrisul may get
        // the panel too, but it was built hidden for them.
        return Page{CC, conteudo};
    }
    case Papel::DOC:
        // Two groups of purposes write the same FINALIDADE_DOC. The short one, with only "1" and
        // "12", is built hidden, so whoever shows it should hide the long one. TipoDocTed stores
        // its "C" or "D" in CAMPO_LIVRE, the column that the DDA sub-page uses for its free field.
        return Page{DOC, Scroll{ContaDOC, Row{TipoDocTed, "Hora", HoraConsulta, Stretch}, FinalidadeDocTed,
                                FinalidadeDocTedCurta, TipoContaDocTed}};
    case Papel::LIQ:
        // CodigoBoleto takes up to 47 characters, the most that the reader's handler passes on,
        // and has no column. CampoBoleto below the grid edits VALOR_CAMPO of the grid's own query,
        // not of the row being paid. The payee's block is the short form with the bank only, as
        // ContaLIQ is built with titulo true. The panel with payer and drawer is visible only for
        // Itaú.
        return Page{
            LIQ,
            ContaLIQ,
            Form{
                // The layout is chosen before the code is typed, and leaves the code its whole width.
                {"Tipo Código Barra",
                 Row{TipoCodBar, psqTipoCodBar, lblTipoCodBar, Stretch, TipoLayout, LedBoleto, lblLeitorBoleto}},
                {lblCodigoBoleto, Row{CodigoBoleto, LimpaBoleto, Stretch}},
            },
            GradeBoleto,
            Row{CampoBoleto, Stretch},
            Form{
                {"Vencimento", Row{Vencimento, "Pagamento", Pagamento, "Valor Documento", ValorDocumento, Stretch}},
            },
            Row{TipoDocumentoSafraTT, OcorrenciaSafraTT, Stretch},
            ServicoBoleto,
            Panel{pnlPagador,
                  Form{
                      {"Pagador", Row{Pagador, TipoPessoaPagador, "CNPJ/CPF", DocumentoPagador}},
                      {"Sacador", Row{Sacador, TipoPessoaSacador, "CNPJ/CPF", DocumentoSacador}},
                  }},
            PagamentoFgts};
    case Papel::TRIB:
        // What stands outside a panel, the revenue code, the contributor and its type, shows for
        // every tax form. The panels are switched by MostraPaineis according to the form. The
        // order here is the order on the screen and has nothing to do with the bits, so it can be
        // changed without touching the masks. The search button beside the revenue code is built
        // hidden.
        return Page{
            TRIB,
            Scroll{Form{
                       {"Código Receita", Row{Receita, psqCodReceita, "Contribuinte", IdContribuinte, Contribuinte}},
                   },
                   TipoContribuinte,
                   Panel{pnlTipoDocumento, Row{"Tipo Documento", TipoDocumento, psqTipoDocumento, Stretch}},
                   Panel{pnlCodigo, Row{lblCodigoPagamento, CodigoPagamento, psqCodigoPagamento, DescricaoPagamento}},
                   Panel{pnlReferencia, Row{lblReferencia, Referencia, Stretch}},
                   Panel{pnlExercicio, Row{lblExercicio, Exercicio, Stretch}},
                   Panel{pnlParcela, Row{"Parcela", Parcela, Stretch}},
                   Panel{pnlReceita, Row{"Receita Bruta Acumulada", ReceitaBruta, Stretch}},
                   Panel{pnlOutras, Row{"Valor Outras Entidades", OutrasEntidades, Stretch}},
                   Panel{pnlIe, Row{"Inscrição Estadual", InscricaoEstadual, Stretch}},
                   Panel{pnlDivida, Row{"Dívida Ativa", DividaAtiva, Stretch}},
                   Panel{pnlHonorario, Row{"Honorário", Honorario, Stretch}}, Panel{pnlServico, ServicoTributoLista},
                   Panel{pnlFGTS, Row{"Identificador FGTS", IdFgts, "Lacre", Lacre, "-", DigitoLacre, Stretch}}}};
    case Papel::IPVA:
        // Revenue code, contributor and exercise are bound to the same columns as on the tax
        // sub-page, but through separate controls. The contributor list always has CNPJ as "1"
        // here, even for a bank whose tax sub-page has it as "2". The instalment panel shows only
        // for bank 356 and writes the column that the tax sub-page's Parcela edits as free text.
        return Page{IPVA,
                    Form{
                        {"Código Receita", Row{ReceitaIpva, "Contribuinte", IdContribuinteIpva, ContribuinteIpva}},
                    },
                    TipoContribuinteIpva,
                    Form{
                        {"Renavam", Row{Renavam, "Placa", Placa, "UF", Uf, "Município", Municipio, Stretch}},
                        {"Novo Renavam", Row{NovoRenavam, "Exercício", ExercicioIpva, Stretch}},
                    },
                    Panel{pnlParcelaIpva, ParcelaIpva}};
    case Papel::CTB:
        // The bar code holds up to 44 characters, and the typed line four blocks of 12, 48 in all;
        // each has its own columns and its own clear button. ValorContas is bound to VALOR, unlike
        // the boleto sub-page, whose amount goes to VALOR_DOCUMENTO. The reader's lamp and caption
        // are a second pair, which AtualizaLeds keeps equal to the first.
        return Page{
            CTB, TipoLayoutContas,
            Form{
                {"Código de Barras", Row{CodigoBarraContas, LimpaCodigoContas, LedContas, lblLeitorContas, Stretch}},
                {"Linha Digitável", Row{Bloco1, Bloco2, Bloco3, Bloco4, LimpaLinhaContas, Stretch}},
                {"Vencimento", Row{VencimentoContas, "Pagamento", PagamentoContas, "Valor", ValorContas, Stretch}},
            },
            PagamentoFgtsContas};
    case Papel::PIX:
        // Key and QR code stand on one sub-page, and the layouts open the one that the form needs.
        // TipoContaPix is not placed here, so an account type for PIX can be picked only where the
        // panel of the credit sub-page is used.
        return Page{PIX,
                    Scroll{TipoChave, Form{{"Chave Pix", Row{Chave, Stretch}}, {"Pix QRCode", QrCode}}, ServicoPix}};
    case Papel::CHQ:
        // The cheque needs only its instruction; the payee stands above the sub-pages, in the part
        // that Arranjo places for every form.
        return Page{CHQ, Form{{"Instrução", Instrucao}}};
    case Papel::DDA:
        // The bank has its own three controls here instead of a ContaFavorecido block, so
        // HabilitaContaCC does not reach them although they show the same columns. The panel
        // pnlDDA groups the fields of the bar code and of the debt's recognition, so they can be
        // shown or hidden together.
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
    // Reached for Papel::Nenhum, which has no page: the caller gets an empty filler and can add it
    // like any other content.
    return Stretch;
}

Layout PaginaBanco::Arranjo()
{
    // The container is built with its kind named and with Paginas as its first item; the sub-pages
    // are added after it. Paginas is thus the control that MostraSubPagina and Mostra later use to
    // choose the active tab.
    Layout subPaginas(Layout::Kind::Tabs, std::vector<Layout>{Layout(Paginas)});
    // The tabs follow the order of the bank's table, and only the roles named there are placed.
    // Reordering the table reorders the screen, and a role added to it appears without any change
    // here.
    for (const auto& [papel, nome] : banco.subPaginas)
        subPaginas.Add(Conteudo(papel));
    // Forma and FormaLista stand side by side on the same column, and the constructor decides
    // which one shows: the fixed choices if the bank's table has forms, the lookup if they come
    // from the database. The payee's data panel is nested in the payee's, so hiding the outer one,
    // as the tax layout does, hides both. The observation stands below the sub-pages and is built
    // hidden.
    return Page{Tab, Row{"Forma de Lançamento", Forma, FormaLista, Stretch},
                Panel{pnlFavorecido, Row{"Favorecido", Favorecido},
                      Panel{pnlDadosFavorecido, Row{TipoPessoa, "CNPJ/CPF", Documento, Stretch}}},
                subPaginas, Panel{pnlObservacao, Form{{"Observação", Observacao}}}};
}

// The four layouts are one grid, drawn for the payer's receipt, the registration section and the compensation section,
// and a delivery receipt with a grid of its own.
#include "finance/boleto/impressao/Pena.h"

namespace {

using enum Layout;
using enum TipoSecao;
using enum TextAlign;

/// Where a layout departs from the common one.
struct Modelo {
    std::array<double, 4> Alturas = {187, 367, 339, 378}; ///< by section
    double CorteRecibo = 343;
    Area Barras = {0, 316, 415, 49};

    QString Beneficiario = "Beneficiário";
    QString Pagador = "Pagador";
    QString DataDocumento = "Data do Documento";
    QString Especie = "Espécie";
    QString Quantidade = "Quantidade";
    QString Valor = "Valor";
    QString Desconto = "(-) Desconto/Abatimento";
    QString OutrasDeducoes = "(-) Outras Deduções";
    QString Mora = "(+) Mora/Multa";

    double FimData = 125;
    double FimUsoBanco = 96; ///< the CIP cell takes what is left up to FimData
    double FimCarteira = 180;

    Fonte Instrucoes = {9, Justify};
    double LarguraInstrucoes = 502;
    double AlturaInstrucoes = 105;
};

const Modelo& ModeloDe(Layout layout)
{
    static const std::map<Layout, Modelo> modelos{
        {TBoleto, {}},
        {TBoleto021, {.AlturaInstrucoes = 95}},
        {TBoleto104,
         {.Alturas = {187, 390, 339, 380},
          .CorteRecibo = 380,
          .Barras = {21, 316, 413, 50},
          .Especie = "Espécie Moeda",
          .Quantidade = "Quantidade Moeda ",
          .Valor = "xValor",
          .Desconto = "(-) Desconto",
          .OutrasDeducoes = "(-) Outras Deduções/Abatimentos",
          .Mora = "(+) Mora/Multa/Juros",
          .FimData = 110,
          .FimUsoBanco = 110,
          .FimCarteira = 168,
          .Instrucoes = {8},
          .LarguraInstrucoes = 500}},
        {TBoletoSemRegistro,
         {.Alturas = {187, 388, 339, 378},
          .CorteRecibo = 383,
          .Barras = {0, 316, 389, 49},
          .Beneficiario = "Cedente",
          .Pagador = "Sacado",
          .DataDocumento = "Data de Emissão",
          .FimUsoBanco = 125,
          .Instrucoes = {9}}},
    };
    return modelos.at(layout);
}

/// The rule above each row of the grid.
struct Linhas {
    double Local, Cedente, Documento, Carteira;
    std::array<double, 5> Valores; ///< beside the instructions
    double Sacado, Rodape;
};

Linhas LinhasDe(Layout layout, TipoSecao tipo)
{
    if (tipo == FichaCompensacao)
        return {36, 59, 84, 108, {132, 156, 180, 204, 228}, 252, 309};
    if (tipo == FichaRegistro)
        return {30, 55, 80, 104, {128, 153, 176, 200, 224}, 248, 304};
    if (layout == TBoletoSemRegistro)
        return {35, 59, 113, 138, {162, 186, 210, 234, 258}, 282, 340};
    return {35, 58, 83, 108, {132, 156, 180, 204, 228}, 252, 309};
}

constexpr char AtendimentoCaixa[] = "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
                                    "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
                                    "Ouvidoria: 0800 725 7474 - caixa.gov.br";

class Grade : Pena {
public:
    Grade(PrintCanvas& pagina, const Boleto& boleto, const Secao& secao) : Pena(pagina), boleto(boleto), secao(secao) {}

    void Desenha()
    {
        Banco(boleto, secao, y.Local, 136, 24);
        Titulo();
        for (const double linha : {y.Local, y.Cedente, y.Documento, y.Carteira, y.Valores[0], y.Sacado, y.Rodape})
            Horizontal(linha);
        Vertical(0, y.Local, y.Rodape);
        Vertical(Direita, y.Local, y.Sacado);
        Vertical(Largura, y.Local, y.Rodape);

        LocalEVencimento();
        Cedente();
        Documento();
        Instrucoes();
        Valores();
        Sacado();
        Rodape();
    }

private:
    static constexpr double Direita = 512;

    void Celula(double de, double ate, double topo, double base, const QString& rotulo, const QString& valor = {})
    {
        if (de > 0)
            Vertical(de, topo, base);
        Rotulo(de + 2, topo + 1, rotulo);
        Texto({de, topo + 12, ate - de}, valor, {11, Center});
    }

    /// The caption and the value of a row of the right column, each placed below the row's rule as the layout has
    /// it.
    void CelulaDireita(double rotulo, double valor, const QString& legenda, const QString& texto = {},
                       bool destaque = false)
    {
        Rotulo(516, rotulo, legenda);
        Texto({510, valor, 179}, texto, {destaque ? 12. : 11., Right, destaque});
    }

    void Titulo()
    {
        if (secao.Tipo == FichaCompensacao) {
            Texto({225, 16, 481}, secao.txtLinhaDigitavel, {16, Center});
        } else if (secao.Tipo == FichaRegistro) {
            Texto({224, 13, 481}, "Ficha de Registro", {16, Right});
        } else if (semRegistro) {
            Texto({225, 14, 285}, "CNR - COBRANÇA NÃO REGISTRADA", {16, Right});
            Texto({406, 14, 296}, "Recibo do Sacado", {16, Right});
        } else if (boleto.Modelo == TBoleto104) {
            Texto({581, 1, 125}, "Recibo do Pagador", {12, Right});
            Texto({224, 16, 481}, secao.txtLinhaDigitavel, {16, Center});
        } else if (secao.txtLinhaDigitavel.isEmpty()) {
            Texto({225, 12, 481}, "Recibo do Pagador", {15, Right});
        } else {
            Texto({224, 0, 481}, "Recibo Pagador", {13, Right});
            Texto({224, 17, 481}, secao.txtLinhaDigitavel, {15, Right});
        }
    }

    void LocalEVencimento()
    {
        Rotulo(2, y.Local + 1, secao.lblLocalPagamento);
        Texto({8, y.Local + 11, 502}, secao.txtLocalPagamento, {secao.FonteLocalPagamento});
        if (!semRegistro)
            return CelulaDireita(y.Local + 1, y.Local + 10, "Vencimento", secao.txtDataVencimento, true);

        Rotulo(516, y.Local + 1, "Parcela");
        Texto({519, y.Local + 10, 78}, secao.txtParcela, {12, Center, true});
        Vertical(603, y.Local, y.Cedente);
        Rotulo(608, y.Local + 1, "Vencimento");
        Texto({615, y.Local + 10, 98}, secao.txtDataVencimento, {12, Center, true});
    }

    void Cedente()
    {
        if (secao.txtEnderecoCedente.isEmpty()) {
            Rotulo(2, y.Cedente + 2, modelo.Beneficiario);
            Texto({8, y.Cedente + 12, 502}, secao.txtNomeCedente);
        } else {
            Rotulo(2, y.Cedente + 6, modelo.Beneficiario);
            Texto({48, y.Cedente + 4, 457}, secao.txtNomeCedente);
            Texto({2, y.Cedente + 17, 503}, secao.txtEnderecoCedente, {7});
        }
        const bool recibo = secao.Tipo == ReciboPagador;
        CelulaDireita(y.Cedente + 2, y.Cedente + 13,
                      recibo && !semRegistro ? "Agência/Código Beneficiario" : "Agência/Código " + modelo.Beneficiario,
                      secao.txtAgenciaCodigoCedente);
        if (recibo && semRegistro) {
            Horizontal(83);
            Texto({8, 86, 475}, secao.txtCedenteRuaNumeroComplementoBairro);
            Texto({8, 100, 475}, secao.txtCedenteCEPEstado);
            Rotulo(516, 86, "Para Uso do Banco");
        }
    }

    void Documento()
    {
        const auto acima = [&](double de, double ate, const QString& rotulo, const QString& valor) {
            Celula(de, ate, y.Documento, y.Carteira, rotulo, valor);
        };
        acima(0, modelo.FimData, modelo.DataDocumento, secao.txtDataDocumento);
        acima(modelo.FimData, 229, "Número do Documento", secao.txtNumeroDocumento);
        acima(229, 309, "Espécie Doc.", secao.txtEspecieDocumento);
        acima(309, 381, "Aceite", secao.txtAceite);
        acima(381, Direita, "Data do Processamento", secao.txtDataProcessamento);
        CelulaDireita(y.Documento + 1, y.Documento + 12, "Nosso Número", secao.txtNossoNumero);

        const auto abaixo = [&](double de, double ate, const QString& rotulo, const QString& valor) {
            Celula(de, ate, y.Carteira, y.Valores[0], rotulo, valor);
        };
        abaixo(0, modelo.FimUsoBanco, "Uso do Banco", secao.txtUsoBanco);
        if (modelo.FimUsoBanco < modelo.FimData)
            abaixo(modelo.FimUsoBanco, modelo.FimData, "CIP", secao.txtCIP);
        abaixo(modelo.FimData, modelo.FimCarteira, "Carteira", secao.txtCarteira);
        abaixo(modelo.FimCarteira, 229, modelo.Especie, secao.txtEspecieMoeda);
        abaixo(229, 381, modelo.Quantidade, {});
        abaixo(381, Direita, modelo.Valor, {});
        CelulaDireita(y.Carteira + 1, y.Carteira + 11, "(=) Valor do Documento", secao.txtValorDocumento, true);
    }

    void Instrucoes()
    {
        Rotulo(2, y.Valores[0] + 2, secao.lblInstrucoes);
        Memo({8, y.Valores[0] + 13, modelo.LarguraInstrucoes, modelo.AlturaInstrucoes}, boleto.txtInstrucoes.join('\n'),
             secao.Tipo == FichaRegistro ? Fonte{modelo.Instrucoes.Tamanho} : modelo.Instrucoes);
        Texto({5, y.Sacado - (secao.Tipo == FichaCompensacao ? 13 : 12), 504}, secao.txtChaveASBACE, {8, Left, true});
    }

    void Valores()
    {
        for (const double linha : std::span(y.Valores).subspan(1))
            Horizontal(linha, Direita);
        const auto linha = [&](int i, double valor, const QString& legenda, const QString& texto = {}) {
            CelulaDireita(y.Valores[i] + 1, y.Valores[i] + valor, legenda, texto);
        };
        linha(0, 12, modelo.Desconto, secao.txtValorDescontoAbatimento);
        linha(2, 11, modelo.Mora);
        linha(4, 12, "(=) Valor Cobrado", secao.txtValorCobrado);
        if (!secao.OcultaOutrosValores) {
            linha(1, 12, modelo.OutrasDeducoes);
            linha(3, 12, "(+) Outros Acréscimos", secao.txtValorMoraMultaB);
        }
    }

    void Sacado()
    {
        // The payer's lines start at 35 rather than 32, and "Sacado" or "Pagador" at 2: set in this type, the
        // caption is as wide as the gap before 32, and the name would run into it.
        Rotulo(2, y.Sacado + 6, modelo.Pagador);
        Texto({35, y.Sacado + 4, 475}, secao.txtSacadoNome);
        Texto({35, y.Sacado + 18, 475}, secao.txtSacadoRuaNumeroComplemento);
        Texto({35, y.Sacado + 32, 475}, secao.txtSacadoCEPBairroCidadeEstado);
        Rotulo(516, y.Sacado + 1, "CPF/CNPJ do " + modelo.Pagador);
        Texto({528, y.Sacado + 12, 181}, secao.txtSacadoCPFCGC);
        Rotulo(516, y.Sacado + 30, "Código de Baixa");
        Texto({528, y.Sacado + 42, 181}, secao.txtCodigoBaixa);
        if (secao.Tipo != FichaRegistro && !secao.txtSacadoAvalistaNome.isEmpty()) {
            Rotulo(2, y.Sacado + 46, "Sacador / Avalista ");
            Texto({70, y.Sacado + 46, 306}, secao.txtSacadoAvalistaNome, {8, Left, true});
            Texto({381, y.Sacado + 46, 121}, secao.txtSacadoAvalistaCPFCGC, {8, Left, true});
        }
    }

    void Rodape()
    {
        if (secao.Tipo == FichaCompensacao) {
            Rotulo(516, y.Rodape + 2, "Autenticação mecânica - Ficha de Compensação");
            return Barras(modelo.Barras, boleto.CodigoBarra);
        }
        if (secao.Tipo == FichaRegistro) {
            Rotulo(516, y.Rodape + 3, "Autenticação mecânica");
            return LinhaDeCorte(333, Dash::Solid);
        }
        Rotulo(516, y.Rodape + 2, "Autenticação mecânica");

        Rotulo(8, y.Rodape + 1, "Recebimento através do cheque núm.                             do banco");
        Rotulo(8, y.Rodape + 10, "Esta quitação só terá validade após o pagamento do cheque pelo");
        Rotulo(8, y.Rodape + 19, semRegistro ? "banco sacado." : "banco pagador.");
        if (boleto.Modelo == TBoleto104)
            Memo({43, 343, 633, 36}, AtendimentoCaixa, {9, Center});
        LinhaDeCorte(modelo.CorteRecibo);
    }

    const Boleto& boleto;
    const Secao& secao;
    const Modelo& modelo = ModeloDe(boleto.Modelo);
    const Linhas y = LinhasDe(boleto.Modelo, secao.Tipo);
    const bool semRegistro = boleto.Modelo == TBoletoSemRegistro;
};

void DesenhaMotivosDeNaoEntrega(Pena& pena)
{
    static const std::pair<double, std::array<const char*, 3>> colunas[] = {
        {445, {"(  ) Mudou-se", "(  ) Recusado", "(  ) Desconhecido"}},
        {521, {"(  ) Ausente", "(  ) Não Procurado", "(  ) Endereço insuficiente"}},
        {616, {"(  ) Não existe n. indicado", "(  ) Falecido", "(  ) Outros(anotar no verso)"}},
    };
    pena.Texto({443, 39, 270}, "Motivos de não entrega(para uso da empresa entregadora)", {8, Center});
    for (const auto& [x, motivos] : colunas)
        for (int i = 0; i < 3; ++i)
            pena.Rotulo(x, 64 + 14.5 * i, motivos[i]);
}

void DesenhaComprovante(Pena pena, const Boleto& boleto, const Secao& secao)
{
    const Modelo& modelo = ModeloDe(boleto.Modelo);
    // The value of a cell stands `valor` below its rule, at its own column where the layout gives one.
    const auto celula = [&](double de, double ate, double topo, double base, const QString& rotulo,
                            const QString& texto = {}, double valor = 13, double x = 0, TextAlign alinhamento = Left) {
        if (de > 0)
            pena.Vertical(de, topo, base);
        pena.Rotulo(de + 3, topo + 2, rotulo);
        const double inicio = x ? x : de + 3;
        pena.Texto({inicio, topo + valor, ate - inicio - 2}, texto, {9, alinhamento});
    };

    pena.Banco(boleto, secao, 37, 141, 21);
    pena.Texto({226, 15, 481}, "Comprovante de Entrega", {15, Right});
    for (const double y : {0, 37, 109, 134, 160})
        pena.Horizontal(y);
    pena.Horizontal(61, 0, 441);
    pena.Horizontal(84, 0, 441);
    pena.Vertical(0, 0, 160);
    pena.Vertical(440, 37, 109);
    pena.Vertical(Pena::Largura, 0, 160);

    celula(0, 300, 37, 61, modelo.Beneficiario, secao.txtNomeCedente, 12);
    celula(300, 440, 37, 61, "Agência/Código " + modelo.Beneficiario, secao.txtAgenciaCodigoCedente, 12, 304);
    celula(0, 300, 61, 84, modelo.Pagador, secao.txtSacadoNome, 10);
    celula(300, 440, 61, 84, "Nosso Número", secao.txtNossoNumero, 12, 304);
    celula(0, 85, 84, 109, "Vencimento", secao.txtDataVencimento);
    celula(85, 203, 84, 109, "N. do Documento", secao.txtNumeroDocumento);
    celula(203, 300, 84, 109, "Espécie Moeda", secao.txtEspecieMoeda, 13, 0, Center);
    celula(300, 440, 84, 109, "Valor do Documento", secao.txtValorDocumento, 14, 304);
    DesenhaMotivosDeNaoEntrega(pena);
    celula(0, 143, 109, 134, "Recebi(emos) o bloqueto");
    celula(143, 232, 109, 134, "Data");
    celula(232, 440, 109, 134, "Assinatura");
    celula(440, 529, 109, 134, "Data");
    celula(529, 716, 109, 134, "Entregador");
    pena.Rotulo(3, 137, secao.lblLocalPagamento);
    pena.Texto({3, 148, 613}, secao.txtLocalPagamento, {9});
    pena.Vertical(617, 134, 160);
    pena.Rotulo(619, 136, "Data Processamento");
    pena.Texto({619, 148, 95}, secao.txtDataProcessamento, {9});
    pena.LinhaDeCorte(173);
}

} // namespace

PrintDocument DesenharBoleto(const Boleto& boleto)
{
    constexpr double MargemEsquerda = 10;
    constexpr double MargemSuperior = 5;

    PrintDocument documento;
    documento.Title = boleto.ReportTitle;
    PrintCanvas* pagina = &documento.AddPage(PaperSize::A4());
    double topo = MargemSuperior;
    for (const Secao& secao : boleto.Secoes) {
        const double altura = PxToMm(ModeloDe(boleto.Modelo).Alturas[static_cast<size_t>(secao.Tipo)]);
        if (topo + altura > pagina->Paper().Height) {
            pagina = &documento.AddPage(PaperSize::A4());
            topo = MargemSuperior;
        }
        pagina->SetOrigin(MargemEsquerda, topo);
        if (secao.Tipo == ComprovanteEntrega)
            DesenhaComprovante(Pena(*pagina), boleto, secao);
        else
            Grade(*pagina, boleto, secao).Desenha();
        topo += altura;
    }
    return documento;
}

/*
 * Turns the RPS's text lines into one drawn page in three passes: the lines are split into header
 * and services, the values are read by name and summed, and then the boxes are drawn from top to
 * bottom. The drawing shares one cursor, the `y` of `Folha`: a block starts where the one before
 * it left `y`, so the order of the calls is the order on the page. Both layouts of the RPS go
 * through the same drawing, since the differences between their field names are settled when the
 * values are read. Amounts are computed from quantity, unit price and rate, and the page's totals
 * come from those sums.
 */
#include "host/edoc/ImagemNFSe.h"

#include "host/edoc/PedidoEdoc.h"

#include "platform/core/EditMask.h"
#include "platform/core/Format.h"

#include <initializer_list>
#include <vector>

namespace {

using pedido_edoc::Campo;

// The left edge and the width by which bands and boxes are placed; the right edge is X + W = 200.
constexpr double X = 10;
constexpr double W = 190;

/// The header's lines come before "SALVARRPS"; each service of the municipality's own layout lies between
/// "INCLUIRSERVICO" and "SALVARSERVICO".
struct Partes {
    QStringList cabecalho;
    std::vector<QStringList> servicos;
};

// Sorts the lines by the markers met so far, compared without case or outer blanks; the markers
// themselves are not kept. A line inside a service goes to that service, even before "SALVARRPS".
// A line after "SALVARRPS" and outside a service is left out of both parts, so a field that may
// stand there has to be read from the whole RPS.
Partes Separa(const QStringList& linhas)
{
    Partes partes;
    bool noCabecalho = true;
    // Points into `partes.servicos`, whose elements may move when it grows; the statement that
    // adds a service also sets the pointer anew, so it stays valid.
    QStringList* servico = nullptr;
    for (const QString& linha : linhas) {
        const QString marca = linha.trimmed().toUpper();
        if (marca == "SALVARRPS")
            noCabecalho = false;
        else if (marca == "INCLUIRSERVICO")
            servico = &partes.servicos.emplace_back();
        else if (marca == "SALVARSERVICO")
            servico = nullptr;
        else if (servico)
            *servico << linha;
        else if (noCabecalho)
            partes.cabecalho << linha;
    }
    return partes;
}

/// The standard layout and the municipality's name some fields differently: the first that holds a value.
QString Valor(const QStringList& linhas, std::initializer_list<const char*> nomes)
{
    // The order of the names is their precedence. A name that is present with an empty value does
    // not end the search, so the next one still gets its turn.
    for (const char* nome : nomes)
        if (const QString valor = Campo(linhas, nome); !valor.isEmpty())
            return valor;
    return {};
}

// A missing or blank field counts as zero, so a tax that the RPS does not carry takes nothing off
// the net value.
Currency Numero(const QString& texto)
{
    return texto.trimmed().isEmpty() ? Currency() : Currency(PlainToFloat(texto.trimmed()));
}

QString Dinheiro(Currency valor)
{
    return FormatFloat("#,##0.00", valor);
}

// Tells a CNPJ from a CPF by length alone: "12345678000199" becomes "12.345.678/0001-99" and
// "12345678909" becomes "123.456.789-09". Text of another length, the empty one included, is
// printed as it came.
QString Documento(const QString& digitos)
{
    if (digitos.size() == 14)
        return FormatMaskText("00\\.000\\.000\\/0000\\-00;0; ", digitos);
    if (digitos.size() == 11)
        return FormatMaskText("000\\.000\\.000\\-00;0; ", digitos);
    return digitos;
}

// "01310100" becomes "01310-100"; a text that is not 8 long stays as it is.
QString Cep(const QString& digitos)
{
    return digitos.size() == 8 ? FormatMaskText("00000\\-000;0; ", digitos) : digitos;
}

// The area code counts in the length: 10 digits give "(11) 3333-4444", 11 digits give "(11)
// 93333-4444", and another length is left alone.
QString Telefone(const QString& digitos)
{
    if (digitos.size() == 10)
        return FormatMaskText("\\(00\\) 0000\\-0000;0; ", digitos);
    if (digitos.size() == 11)
        return FormatMaskText("\\(00\\) 00000\\-0000;0; ", digitos);
    return digitos;
}

/// "2026-12-30" of the standard layout and "30/12/2026" of the municipality's, both as the latter.
QString Data(const QString& texto)
{
    // Text that does not parse as an ISO date falls through unchanged, which is how the
    // municipality's form and an empty field pass.
    if (const auto data = TryIsoToDateTime(texto))
        return FormatDateTime("dd/mm/yyyy", *data);
    return texto;
}

/// The print data: "NumeroFatura=…|ValorTotalLiquido=…|…", by name.
QStringList DadosImpressao(const QString& texto)
{
    // The bar ends a pair wherever it stands, so a value cannot contain one. The result has the
    // "name=value" form of the RPS's lines and is read by the same `Campo`.
    QStringList pares;
    for (const QString& par : texto.split('|'))
        pares << par.trimmed();
    return pares;
}

PrintStyle Estilo(double tamanho, bool negrito = false, TextAlign alinha = TextAlign::Left)
{
    PrintStyle estilo;
    estilo.Size = tamanho;
    estilo.Bold = negrito;
    estilo.Align = alinha;
    return estilo;
}

struct Celula {
    QString rotulo, valor;
    double fracao; ///< of the page's width
    TextAlign alinha = TextAlign::Left;
};

/// Draws down the page: titled bands, rows of labelled boxes.
class Folha {
public:
    explicit Folha(PrintCanvas& pagina) : pagina(pagina) {}

    // The top of the next block. Code outside the class moves it too, to leave gaps and to pass
    // what it draws straight on the canvas.
    double y = 10;

    void Titulo(const QString& texto)
    {
        pagina.Frame({X, y, W, 5}, {}, Ink::Pale);
        pagina.Text({X + 1.5, y + 0.9, W - 3, 4}, texto, Estilo(8, true));
        y += 5;
    }

    // Draws the cells from left to right and moves `y` below them. The last cell ignores its
    // `fracao` and runs to the right edge, so rounding leaves no gap: with 0.64 and 0.36 the first
    // is 121.6 wide and the second goes from 131.6 to 200.
    void Linha(const std::vector<Celula>& celulas, double altura = 9)
    {
        double x = X;
        for (std::size_t i = 0; i < celulas.size(); ++i) {
            const Celula& c = celulas[i];
            const double largura = i + 1 == celulas.size() ? X + W - x : c.fracao * W;
            pagina.Frame({x, y, largura, altura});
            pagina.Text({x + 1.2, y + 0.7, largura - 2.4, 3}, c.rotulo, Estilo(6));
            PrintStyle valor = Estilo(9, false, c.alinha);
            // The alignment of a cell also decides what happens to a value too wide for it: cut
            // when right-aligned, squeezed otherwise.
            valor.Fit = c.alinha == TextAlign::Right ? TextFit::Cut : TextFit::Squeeze;
            pagina.Text({x + 1.2, y + 3.8, largura - 2.4, altura - 4.2}, c.valor, valor);
            x += largura;
        }
        y += altura;
    }

    /// Lines of free text in one box, at least `minimo` high.
    void Texto(const QStringList& linhas, double minimo)
    {
        const PrintStyle estilo = Estilo(8);
        // The lines are wrapped by the style and the width, W - 3, with which they are drawn
        // below; if one changed alone, the computed height would no longer match the text.
        QStringList quebradas;
        for (const QString& linha : linhas)
            quebradas << estilo.Wrap(linha, W - 3);
        // With no lines at all the box is still drawn, `minimo` high.
        const double altura = std::max(minimo, quebradas.size() * estilo.LineHeight() + 2);
        pagina.Frame({X, y, W, altura});
        pagina.Text({X + 1.5, y + 1, W - 3, altura - 1.5}, quebradas.join('\n'), estilo);
        y += altura;
    }

    PrintCanvas& pagina;
};

// One row of the services table. `total` is left empty when the row is read and is filled by the
// loop that sums the note.
struct LinhaServico {
    QString descricao;
    Currency quantidade, unitario, total, aliquota;
};

} // namespace

PrintDocument ImagemNFSe(const NFSeAutorizada& nota)
{
    const Partes rps = Separa(nota.rps);
    const QStringList& c = rps.cabecalho;
    // The observation is a field of its own in the RPS; added as one more pair, it is read with
    // the print data for the last box.
    const QStringList dados = DadosImpressao(Valor(c, {"dadosimpressao"}) + "|Observacao=" + Valor(c, {"Observacao"}));

    // The standard layout sums the note's services in one line; the municipality's lists each of them.
    std::vector<LinhaServico> servicos;
    // The absence of "INCLUIRSERVICO" blocks is what tells the standard layout here.
    if (rps.servicos.empty()) {
        servicos.push_back({Valor(c, {"DiscriminacaoServico"}),
                            Numero(Valor(c, {"QuantidadeServicos"})),
                            Numero(Valor(c, {"ValorUnitarioServico"})),
                            {},
                            Numero(Valor(c, {"AliquotaISS"}))});
    } else {
        for (const QStringList& s : rps.servicos)
            servicos.push_back({Valor(s, {"Descricao"}),
                                Numero(Valor(s, {"Quantidade"})),
                                Numero(Valor(s, {"ValorUnitario"})),
                                {},
                                Numero(Valor(s, {"Aliquota"}))});
    }
    Currency total, iss, aliquota;
    for (LinhaServico& s : servicos) {
        // Each row is rounded to cents before it is summed, so the printed rows add up to the
        // printed total. For 3 at 33.335 the row is 100.005, rounded to 100.01; at 5% its ISS is
        // 5.0005, rounded to 5.00.
        s.total = RoundHalfAway(s.quantidade * s.unitario, 2);
        total += s.total;
        iss += RoundHalfAway(s.total * s.aliquota / 100, 2);
        // The page has room for one rate, and the highest is shown: services at 2% and 5% print
        // 5.00%, while `iss` remains the sum by each service's own rate.
        aliquota = std::max(aliquota, s.aliquota);
    }
    const Currency pis = Numero(Valor(c, {"ValorPis", "Pis"}));
    const Currency cofins = Numero(Valor(c, {"ValorCofins", "Cofins"}));
    const Currency csll = Numero(Valor(c, {"ValorCsll", "Csll"}));
    const Currency ir = Numero(Valor(c, {"ValorIr", "Irrf"}));
    const Currency inss = Numero(Valor(c, {"ValorInss", "Inss"}));
    const bool issRetido = Valor(c, {"IssRetido"}) == "1";
    // The ISS lowers the net value only when the taker withholds it. With a total of 1000, federal
    // taxes of 61.50 and ISS of 50, the net is 888.50 if withheld and 938.50 if not.
    const Currency liquido = total - pis - cofins - csll - ir - inss - (issRetido ? iss : Currency());

    PrintDocument documento;
    documento.Title = "NFS-e " + nota.numero;
    PrintCanvas& pagina = documento.AddPage(PaperSize::A4());
    // `folha` keeps a reference to the canvas of a page that belongs to `documento`, so it must
    // not be used after the document is gone.
    Folha folha(pagina);

    // The head: who issues it, and the numbers by which it is known.
    const double topo = folha.y;
    // The frame's height of 27 is that of the three boxes of 9 stacked at its right; a box more or
    // less has to change both.
    pagina.Frame({X, topo, W, 27});
    pagina.Text({X + 3, topo + 3, 124, 5}, "PREFEITURA MUNICIPAL DE " + nota.cidade.toUpper(), Estilo(10, true));
    pagina.Text({X + 3, topo + 10, 124, 7}, "NOTA FISCAL DE SERVIÇOS ELETRÔNICA - NFS-e", Estilo(13, true));
    pagina.Text({X + 3, topo + 19, 124, 4},
                "RPS nº " + Valor(c, {"NumeroRps", "Numerort"}) + ", série " + Valor(c, {"SerieRps", "codigoseriert"}) +
                    ", emitido em " + Data(Valor(c, {"DataEmissao", "DataEmissaoRT"})),
                Estilo(8));
    // From here `y` goes down the right column, and after the three boxes it stands at the foot of
    // the frame, where the rest of the page goes on.
    folha.y = topo;
    const double direita = X + 130;
    for (const auto& [rotulo, valor] :
         {std::pair{"Número da NFS-e", nota.numero}, std::pair{"Data e hora de emissão", nota.dataAutorizacao},
          std::pair{"Código de verificação", nota.protocolo}}) {
        pagina.Frame({direita, folha.y, X + W - direita, 9});
        pagina.Text({direita + 1.2, folha.y + 0.7, 57, 3}, QString::fromUtf8(rotulo), Estilo(6));
        pagina.Text({direita + 1.2, folha.y + 3.6, 57, 5}, valor, Estilo(10, true, TextAlign::Center));
        folha.y += 9;
    }
    // The warning takes 6 of height, so what follows starts lower on a test note.
    if (nota.homologacao) {
        PrintStyle aviso = Estilo(9, true, TextAlign::Center);
        aviso.Color = Ink::Red;
        pagina.Text({X, folha.y + 1, W, 5}, "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", aviso);
        folha.y += 6;
    }
    folha.y += 2;

    folha.Titulo("PRESTADOR DE SERVIÇOS");
    folha.Linha({{"Razão social", Valor(c, {"razaoSocialPrestador"}), 0.64},
                 {"CPF/CNPJ", Documento(nota.cnpjPrestador), 0.36}});
    folha.Linha({{"Inscrição municipal", Valor(c, {"InscricaoMunicipalPrestador", "InscricaoMunicipalEmissor"}), 0.32},
                 {"Município", nota.cidade, 0.4},
                 {"Código do município", Valor(c, {"CodigoCidadePrestacao", "CodigoCidade"}), 0.28}});
    folha.y += 2;

    folha.Titulo("TOMADOR DE SERVIÇOS");
    folha.Linha({{"Razão social", Valor(c, {"RazaoSocialTomador", "RazaoTomador"}), 0.64},
                 {"CPF/CNPJ", Documento(Valor(c, {"CpfCnpjTomador"})), 0.36}});
    QString endereco = Valor(c, {"EnderecoTomador"});
    if (const QString numero = Valor(c, {"NumeroTomador", "NumeroEnderecoTomador"}); !numero.isEmpty())
        endereco += ", " + numero;
    folha.Linha({{"Endereço", endereco, 0.5},
                 {"Bairro", Valor(c, {"BairroTomador"}), 0.3},
                 {"CEP", Cep(Valor(c, {"CepTomador"})), 0.2}});
    QString municipio = Valor(c, {"DescricaoCidadeTomador", "CidadeTomador"});
    if (const QString uf = Valor(c, {"UfTomador", "EstadoTomador"}); !uf.isEmpty())
        municipio += " - " + uf;
    folha.Linha({{"Município", municipio, 0.34},
                 {"Inscrição estadual", Valor(c, {"InscricaoEstadualTomador"}), 0.22},
                 {"Inscrição municipal", Valor(c, {"InscricaoMunicipalTomador"}), 0.22},
                 {"Telefone", Telefone(Valor(c, {"TelefoneTomador", "FoneTomador"})), 0.22}});
    // The municipality's layout has its e-mail lines after the services.
    if (const QString email = Valor(nota.rps, {"EmailDestinatario", "EmailTomador"}); !email.isEmpty())
        folha.Linha({{"E-mail", email, 1}});
    folha.y += 2;

    // The services, in columns, in a box that keeps its height whatever their number.
    folha.Titulo("DISCRIMINAÇÃO DOS SERVIÇOS");
    // The columns' places are fixed by hand: from the left edge they span 1.5 to 106.5, 108 to
    // 130, 132 to 159 and 161 to 188.5, inside the width of 190.
    struct Coluna {
        const char* titulo;
        double x, largura;
        TextAlign alinha;
    };
    const Coluna colunas[] = {{"Descrição", X + 1.5, 105, TextAlign::Left},
                              {"Quantidade", X + 108, 22, TextAlign::Right},
                              {"Valor unitário", X + 132, 27, TextAlign::Right},
                              {"Valor total", X + 161, 27.5, TextAlign::Right}};
    const double inicioServicos = folha.y;
    for (const Coluna& coluna : colunas)
        pagina.Text({coluna.x, folha.y + 1, coluna.largura, 4}, QString::fromUtf8(coluna.titulo),
                    Estilo(7, true, coluna.alinha));
    folha.y += 5.5;
    pagina.Line(X, folha.y, X + W, folha.y);
    folha.y += 1;
    const PrintStyle texto = Estilo(8);
    for (const LinhaServico& s : servicos) {
        // Wrapped to the column's own width, so a long description grows downwards and does not
        // run into the quantity.
        const QStringList descricao = texto.Wrap(s.descricao, colunas[0].largura);
        pagina.Text({colunas[0].x, folha.y, colunas[0].largura, 0}, descricao.join('\n'), texto);
        const QString valores[] = {FormatFloat("#,##0.####", s.quantidade), Dinheiro(s.unitario), Dinheiro(s.total)};
        for (int i = 0; i < 3; ++i)
            pagina.Text({colunas[i + 1].x, folha.y, colunas[i + 1].largura, 4}, valores[i],
                        Estilo(8, false, TextAlign::Right));
        // An empty description still takes the height of one line, because the amounts are printed
        // on it.
        folha.y += std::max<qsizetype>(1, descricao.size()) * texto.LineHeight() + 1;
    }
    // The box is 60 high as long as the services fit; longer ones stretch it and push the rest
    // down. The frame comes last because its height is known only now.
    folha.y = std::max(folha.y + 1, inicioServicos + 60);
    pagina.Frame({X, inicioServicos, W, folha.y - inicioServicos});

    // Either field is enough. When both are missing, the page says that the service is not taxable
    // in the municipality.
    const bool noMunicipio = Valor(c, {"TipoTributacao"}) == "6" ||
                             Valor(c, {"TributadoNoMunicipio"}).compare("True", Qt::CaseInsensitive) == 0;
    // With several services, the code printed is that of the first.
    folha.Linha({{"Código do serviço",
                  rps.servicos.empty() ? Valor(c, {"CodigoTributacaoMunicipio"})
                                       : Valor(rps.servicos.front(), {"Codatividade"}),
                  0.3},
                 {"Tributação", noMunicipio ? "Tributável no município" : "Não tributável no município", 0.7}});
    folha.y += 2;

    folha.Titulo("RETENÇÕES FEDERAIS");
    folha.Linha({{"PIS (R$)", Dinheiro(pis), 0.2, TextAlign::Right},
                 {"COFINS (R$)", Dinheiro(cofins), 0.2, TextAlign::Right},
                 {"CSLL (R$)", Dinheiro(csll), 0.2, TextAlign::Right},
                 {"IR (R$)", Dinheiro(ir), 0.2, TextAlign::Right},
                 {"INSS (R$)", Dinheiro(inss), 0.2, TextAlign::Right}});
    folha.y += 2;

    folha.Titulo("VALORES DA NOTA");
    // The value of the services and the tax base are the same sum; no deduction enters the base
    // here.
    folha.Linha({{"Valor dos serviços (R$)", Dinheiro(total), 1.0 / 6, TextAlign::Right},
                 {"Base de cálculo (R$)", Dinheiro(total), 1.0 / 6, TextAlign::Right},
                 {"Alíquota do ISS", FormatFloat("0.00", aliquota) + "%", 1.0 / 6, TextAlign::Right},
                 {"Valor do ISS (R$)", Dinheiro(iss), 1.0 / 6, TextAlign::Right},
                 {"ISS retido", issRetido ? "Sim" : "Não", 1.0 / 6, TextAlign::Center},
                 {"Valor líquido (R$)", Dinheiro(liquido), 1.0 / 6, TextAlign::Right}});
    folha.y += 2;

    // The invoice's print data, as the console sent it.
    QStringList outras;
    // The due date and the net value appear only together with an invoice number. This net value
    // is the one given in the print data, not the one computed above.
    if (const QString fatura = Campo(dados, "NumeroFatura"); !fatura.isEmpty())
        outras << "Fatura nº " + fatura + "   Vencimento: " + Campo(dados, "DataVencimentoFatura") +
                      "   Valor líquido: R$ " + Dinheiro(Numero(Campo(dados, "ValorTotalLiquido")));
    if (const QString extenso = Campo(dados, "ValorExtenso"); !extenso.isEmpty())
        outras << "Valor por extenso: " + extenso;
    if (const QString cobranca = Campo(dados, "EndCobranca"); !cobranca.isEmpty())
        outras << "Endereço de cobrança: " + cobranca;
    if (const QString observacao = Campo(dados, "Observacao"); !observacao.isEmpty())
        outras << observacao;
    folha.Titulo("OUTRAS INFORMAÇÕES");
    folha.Texto(outras, 20);
    return documento;
}

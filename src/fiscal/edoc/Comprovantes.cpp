/*
 * Builds five printed reports, each by describing bands over caller-supplied queries; apart from
 * the user name and the paper and style settings, values are read when the report prints. The
 * delivery receipt is the involved one: its main query has one row per page of a note, and each
 * row prints two identical copies that reopen the line, title and total queries for that row. A
 * before-print step registers the orders and finds out whether traceability pages follow, and the
 * page footer relies on that answer. The other four reports walk a single query, one detail band
 * per row, grouped where a heading or page break is needed.
 */
#include "fiscal/edoc/Comprovantes.h"

#include "fiscal/edoc/ColunasRelatorio.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/Format.h"

namespace {

// A full block of 13 lines at 3.704 mm takes 48.152 mm in each copy. Both values feed the filler
// height in Copia, so changing either moves the totals, the titles and the second copy on the
// page.
constexpr int LinhasPorBloco = 13;
constexpr double AlturaLinha = 3.704;

/// The receipts' columns: their titles, and their values a little below the line's top.
constexpr MedidasColunas Medidas{4.5, 0.3, 0};

// Adds one copy as a sub-report over the item lines. Title, column heads, lines, filler, totals,
// receivable titles and a blank strip follow one another in the order they are created here, so
// moving a Summary call moves its band on paper.
void Copia(Report& report, const ComprovanteEntrega& c, const QString& via)
{
    const double largura = report.Width();
    ReportSection& copia = report.SubReport(c.linhas);
    // The report outlives the description it was made from: its events keep the queries themselves.
    copia.OnStart = [blocos = &c.blocos, linhas = &c.linhas, titulos = &c.titulos, total = &c.total] {
        // The values come from the block row being printed at that moment, which is why they are
        // read inside the event and not while the report is being built.
        const Variant nota = (*blocos)["ID_NOTA_FISCAL"].Value();
        // INICIO and FIM narrow the lines to this page of the note. The titles and totals below
        // are given the note alone, so they come out the same on each of its pages. Both copies
        // share these queries, and the second needs the reopening because the first has already
        // run through the lines.
        linhas->Reopen({{"ID_NOTA_FISCAL", nota},
                        {"INICIO", (*blocos)["INICIO_SELECAO"].Value()},
                        {"FIM", (*blocos)["FIM_SELECAO"].Value()}});
        titulos->Reopen({{"ID_NOTA_FISCAL", nota}});
        total->Reopen({{"ID_NOTA_FISCAL", nota}});
    };

    ReportBand& cabecalho = copia.Title(33);
    cabecalho.Frame({0, 0, largura, 32});
    cabecalho.Text({2, 1.5, 110, 0}, "{RAZAO_SOCIAL}").Bold().Size(9);
    cabecalho.Label({60, 1.5, 78, 0}, "COMPROVANTE DE ENTREGA").Bold().Size(10).Center();
    cabecalho.Label({150, 1.5, largura - 152, 0}, via).Bold().Size(9).Right();
    // The sub-report's own fields come from the item lines. The Bloco and Total prefixes reach the
    // sources registered in relatorioComprovante, and renaming a source there breaks these
    // expressions.
    cabecalho.Text({150, 6, largura - 152, 0}, "Página {Bloco.QUEBRA}/{Bloco.QUEBRA_FINAL}").Right();
    cabecalho.Text({2, 7, 70, 0}, "Documento: {DOCUMENTO}").Bold();
    cabecalho.Text({72, 7, 40, 0}, "Emissão: {DATA_EMISSAO:dd/mm/yyyy}");
    cabecalho.Text({112, 7, 36, 0}, "Pedido: {NUMERO_PEDIDO}");
    cabecalho.Text({2, 11.5, 120, 0}, "Cliente: {CLIENTE_DESCRICAO}").Bold();
    cabecalho.Text({122, 11.5, 73, 0}, "CNPJ: {CLIENTE_CNPJ}");
    cabecalho.Text({2, 15.5, 120, 0}, "{CLIENTE_FANTASIA}");
    cabecalho.Text({122, 15.5, 73, 0}, "{CLIENTE_TELEFONE}");
    cabecalho.Text({2, 19.5, 193, 0}, "{CLIENTE_ENDERECO1} - {CLIENTE_ENDERECO2}");
    cabecalho.Text({2, 23.5, 60, 0}, "Categoria: {CATEGORIA}");
    cabecalho.Text({62, 23.5, 70, 0}, "Agente: {AGENTE}");
    cabecalho.Text({132, 23.5, 63, 0}, "Cobrança: {ESPECIE_COBRANCA}");
    cabecalho.Text({2, 27.5, 60, 0}, "Condição: {CONDICAO_PAGAMENTO}");
    cabecalho.Text({62, 27.5, 50, 0}, "Motorista: {MOTORISTA}");
    cabecalho.Text({112, 27.5, 30, 0}, "Placa: {PLACA_VEICULO}");
    cabecalho.Text({142, 27.5, 53, 0}, "Romaneio: {SEQUENCIAL_ROMANEIO}  Ordem: {ORDEM_CARREGAMENTO}");

    const ColunaRelatorio colunas[] = {
        {"Código", 18, "{CODIGO_PRODUTO}", false},
        {"Descrição", 70, "{DESCRICAO}", false},
        {"Un", 10, "{UNIDADE_MEDIDA}", false},
        {"Volumes", 18, "{QUANTIDADE_VOLUMES:#,0.##}", true},
        {"Peso", 20, "{PESO:#,0.000}", true},
        {"V. Unitário", 20, "{VALOR_UNITARIO:#,0.00##}", true},
        {"ICMS ST", 16, "{VALOR_ICMS_ST:#,0.00}", true},
        {"Total", 0, "{VALOR_TOTAL:#,0.00}", true},
    };
    // The seven fixed widths add up to 172 mm, and the last column, with width 0, receives the
    // rest of the page width.
    Colunas(copia.ColumnHeader(4.5), copia.Detail(AlturaLinha), colunas, largura, Medidas);

    // A short block keeps the place of the lines it lacks, so that totals and titles stand where they always do.
    ReportBand& preenche = copia.Summary(0);
    // The line count is known only after OnStart has reopened the query, so the height is worked
    // out just before printing. With 7 lines it is (13 - 7) * 3.704 = 22.224 mm; with 13 it is 0,
    // and the lower bound of 0 keeps a longer block from giving a negative height.
    preenche.OnBeforePrint = [&preenche, linhas = &c.linhas] {
        preenche.Height = std::max(0, LinhasPorBloco - linhas->RecordCount()) * AlturaLinha;
    };
    ReportBand& totais = copia.Summary(5);
    totais.Line(0, 0.3, largura, 0.3);
    // Dots in place of totals tell the reader that the note goes on to another page; this
    // condition and the one in ultimo exclude each other.
    totais.Label({2, 1, 80, 0}, "...............").If("{Bloco.QUEBRA} <> {Bloco.QUEBRA_FINAL}");
    const QString ultimo = "{Bloco.QUEBRA} = {Bloco.QUEBRA_FINAL}";
    totais.Text({2, 1, 30, 0}, "Itens: {Total.ITENS}").Bold().If(ultimo);
    // The offsets repeat the column sums: 18 + 70 + 10 = 98 is where Volumes starts, 116 is Peso
    // and 136 is V. Unitário. A change to the column widths has to be carried over here by hand.
    totais.Text({98, 1, 18, 0}, "{Total.QUANTIDADE_VOLUMES:#,0.##}").Bold().Right().If(ultimo);
    totais.Text({116, 1, 20, 0}, "{Total.PESO:#,0.000}").Bold().Right().If(ultimo);
    totais.Text({136, 1, largura - 136, 0}, "Total: {Total.VALOR_TOTAL:#,0.00}").Bold().Right().If(ultimo);
    ReportBand& cobranca = copia.Summary(12);
    // The text is composed at print time from the titles of the current note, joined on one
    // wrapped line. Without titles it is empty, but the band still takes its 12 mm, so the layout
    // does not shift. It carries no last-block condition and therefore appears on each page of the
    // note.
    cobranca
        .Label({2, 1, largura - 4, 10},
               [titulos = &c.titulos] {
                   QStringList texto;
                   for (TDataSet& t : *titulos)
                       texto << t["NUMERO_TITULO"].AsString() + "  venc. " +
                                    FormatDateTime("dd/mm/yyyy", t["DATA_VENCIMENTO"].AsDateTime()) + "  R$ " +
                                    FormatFloat("#,0.00", t["VALOR"].AsCurrency());
                   return texto.isEmpty() ? QString() : "Títulos: " + texto.join("   ");
               })
        .Wrap();
    // An empty strip that keeps the first copy apart from the second.
    copia.Summary(6);
}

/// Whether the traceability pages follow the receipts, and whether they began.
struct Rastreio {
    // Set once before the first page, from whether the traceability query has rows.
    bool segue = false;
    // Raised when the traceability section's title band is about to print, and from then on it
    // suppresses the receipt footer.
    bool iniciado = false;
};

/// The batches of the printed orders traced to their slaughter records, from a new page, a page for each customer
/// with the company's logo.
void Rastreabilidade(Report& report, const ComprovanteEntrega& c, const std::shared_ptr<Rastreio>& rastreio)
{
    // The section belongs to the same report as the copies, so it shares their page footer; the
    // shared Rastreio is how it tells that footer that the receipts are over.
    const double largura = report.Width();
    ReportSection& secao = report.SubReport(c.rastreabilidade);
    // Restricts the section to where ULTIMO holds, so that it does not run after each block. With
    // SkipWhenEmpty, an empty query leaves no stray page behind.
    secao.Condition = "{ULTIMO}";
    secao.SkipWhenEmpty = true;
    secao.OnStart = [q = &c.rastreabilidade] { q->Reopen(); };

    // A band of zero height prints nothing; it is there to carry the page break and the event that
    // raises iniciado.
    ReportBand& inicio = secao.Title(0);
    inicio.NewPageBefore = true;
    inicio.OnBeforePrint = [rastreio] { rastreio->iniciado = true; };
    // A group breaks when its value changes, so the query has to deliver the rows of one customer
    // together; otherwise the same customer would get several pages.
    ReportGroup& cliente = secao.Group("CLIENTE_DESCRICAO");
    cliente.NewPage = true;
    ReportBand& cabecalho = cliente.Header(36);
    cabecalho.Image({0, 0, 30, 13}, c.logo);
    cabecalho.Label({32, 1, largura - 32, 0}, "RASTREABILIDADE DOS PRODUTOS").Bold().Size(11).Center();
    cabecalho.Frame({0, 15, largura, 20});
    cabecalho.Text({2, 16, 130, 0}, "Cliente: {CLIENTE_DESCRICAO}").Bold();
    cabecalho.Text({132, 16, largura - 134, 0}, "CNPJ: {CLIENTE_CNPJ}");
    cabecalho.Text({2, 20, 130, 0}, "{CLIENTE_ENDERECO} - {CLIENTE_BAIRRO}");
    cabecalho.Text({2, 24, 130, 0}, "{CLIENTE_CIDADE}");
    cabecalho.Text({2, 28, 100, 0}, "Condição: {CONDICAO_PAGAMENTO}");

    // The product takes what the other columns leave.
    const ColunaRelatorio colunas[] = {
        {"Espécie", 16, "{ESPECIE}", false},
        {"Seq. Abate", 15, "{SEQUENCIAL_ABATE}", true},
        {"Data Abate", 17, "{DATA_ABATE:dd/mm/yyyy}", false},
        {"Pedido", 12, "{NUMERO_PEDIDO}", true},
        {"Documento", 22, "{DOCUMENTO}", false},
        {"Emissão", 17, "{DATA_EMISSAO:dd/mm/yyyy}", false},
        {"Produto", 0, "{PRODUTO}", false},
        {"Qtde", 10, "{QUANTIDADE:#,0.##}", true},
        {"Peso", 16, "{PESO:#,0.000}", true},
        {"V. Unitário", 17, "{VALOR_UNITARIO:#,0.00##}", true},
        {"Total", 18, "{VALOR_TOTAL:#,0.00}", true},
    };
    // The column heads are a second header of the customer group, so they come again under each
    // customer's heading. The fixed widths total 160 mm; Produto has width 0 and takes the
    // remainder even though it stands in the middle, because Colunas adds up all widths before
    // placing the first column.
    Colunas(cliente.Header(4.5), secao.Detail(AlturaLinha), colunas, largura, Medidas);
}

} // namespace

// The events registered here hold the addresses of the queries in c, so those queries must stay
// alive until the report has been printed, even though c itself need not.
std::unique_ptr<Report> relatorioComprovante(const ComprovanteEntrega& c)
{
    auto report = std::make_unique<Report>("Comprovante de Entrega", c.blocos);
    report->Style.Size = 7;
    report->AddSource("Bloco", c.blocos);
    report->AddSource("Total", c.total);
    const double largura = report->Width();

    // The key joins note and page: pages 1 and 2 of note 50 give 50-1 and 50-2. With the note
    // alone, both would fall into one group and the second page would not start on a new sheet.
    ReportGroup& bloco = report->Group("{ID_NOTA_FISCAL}-{QUEBRA}");
    bloco.NewPage = true;
    for (const char* via : {"1a. Via", "2a. Via"})
        Copia(*report, c, via);

    // The orders of the blocks go under key 13, whose batches are traced after the receipts. Where the traceability
    // follows, the last receipt page keeps its receipt block and its own pages carry none; a page footer is settled
    // as its page opens, so whether any follows is known before the first page.
    auto rastreio = std::make_shared<Rastreio>();
    // The steps depend on their order. The flags are cleared so that a second printing starts
    // afresh, the orders are written before the traceability query that relies on them is opened,
    // and the blocks return to their first row because the loop has moved through them. The query
    // is opened here just to see whether it has rows; the section opens it again when its turn
    // comes.
    report->OnBeforePrint = [rastreio, blocos = &c.blocos, rastreabilidade = &c.rastreabilidade] {
        *rastreio = {};
        for (TDataSet& bloco : *blocos)
            GravaClausulaIn(13, bloco["SEQUENCIAL_PEDIDO"].Value());
        blocos->First();
        rastreabilidade->Reopen();
        rastreio->segue = !rastreabilidade->IsEmpty();
    };
    Rastreabilidade(*report, c, rastreio);

    ReportBand& recibo = report->PageFooter(30);
    recibo.OnBeforePrint = [&recibo, blocos = &c.blocos, final = c.reciboFinal, rastreio] {
        // With three blocks, no traceability and reciboFinal false, rows 1 and 2 satisfy the
        // comparison and show the receipt, while row 3 does not. Either reciboFinal or segue
        // brings it back on row 3, and iniciado overrules them all.
        recibo.Visible = !rastreio->iniciado && (final || rastreio->segue || blocos->RecNo() < blocos->RecordCount());
    };
    recibo.Frame({0, 0, largura, 29});
    recibo.Label({2, 1.5, 40, 0}, "RECIBO").Bold().Size(10);
    // The receipt's data come from Total, the query that the copies reopen for their note.
    recibo.Text({60, 1.5, largura - 62, 0}, "{Total.EMPRESA}").Bold().Right();
    recibo.Text({2, 7, largura - 4, 8}, "{Total.DADOS_RECIBO}").Wrap().Size(8);
    recibo.Text({2, 15, 70, 0}, "Documento: {Total.DOCUMENTO}");
    recibo.Text({72, 15, 50, 0}, "Emissão: {Total.DATA_EMISSAO:dd/mm/yyyy}");
    recibo.Text({122, 15, 70, 0}, "Pedido: {Total.NUMERO_PEDIDO}");
    recibo.Label({2, 23, 60, 0}, "Data ____/____/________");
    recibo.Line(80, 25, largura - 2, 25);
    recibo.Label({80, 25.5, largura - 82, 0}, "Assinatura").Center();
    return report;
}

std::unique_ptr<Report> relatorioCanhotos(TQuery& canhotos)
{
    auto report = std::make_unique<Report>("Relação de Canhotos", canhotos);
    report->Style.Size = 7;
    const double largura = report->Width();

    // Needs the rows ordered by load list, since each change of SEQUENCIAL_ROMANEIO starts a new
    // page and heading.
    ReportGroup& romaneio = report->Group("SEQUENCIAL_ROMANEIO");
    romaneio.NewPage = true;
    romaneio.Header(9).Text({0, 1, largura, 0}, "Romaneio: {SEQUENCIAL_ROMANEIO}").Bold().Size(11);

    ReportBand& canhoto = report->Detail(34);
    canhoto.Frame({0, 0, largura, 31});
    // The two cells have a caption and an empty value, leaving room for the recipient to write by
    // hand. They end at 40 + 117 = 157 mm, where the invoice number column begins.
    canhoto.Cell({0, 0, 40, 10}, "DATA DE RECEBIMENTO", "");
    canhoto.Cell({40, 0, 117, 10}, "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", "");
    canhoto.Label({157, 1, largura - 157, 0}, "NF-e").Bold().Size(10).Center();
    canhoto.Text({157, 5.5, largura - 157, 0}, "No. {NUMERO_DOCUMENTO}").Bold().Center();
    canhoto.Text({157, 9, largura - 157, 0}, "SÉRIE : {SERIE}").Center();
    canhoto.Text({2, 11.5, 150, 0}, "RECEBEMOS DE {EMPRESA} OS PRODUTOS CONSTANTES DA NOTA FISCAL INDICADA AO LADO");
    canhoto.Text({2, 15.5, 100, 0}, "{CLIENTE_NOME}").Bold();
    canhoto.Text({102, 15.5, 55, 0}, "CNPJ: {CLIENTE_CNPJ}");
    canhoto.Text({2, 19.5, 40, 0}, "Emissão: {DATA_EMISSAO:dd/mm/yyyy}");
    canhoto.Text({42, 19.5, 40, 0}, "R$ {VALOR_TOTAL:#,0.00}").Bold();
    canhoto.Text({82, 19.5, 35, 0}, "Placa: {PLACA_VEICULO}");
    canhoto.Text({117, 19.5, 40, 0}, "{SITUACAO}");
    canhoto.Text({2, 23.5, 40, 0}, "PEDIDO: {NUMERO_PEDIDO}");
    canhoto.Text({42, 23.5, 70, 0}, "AGENTE: {AGENTE}");
    canhoto.Text({112, 23.5, 45, 0}, "COBRANÇA: {ESPECIE_COBRANCA}");
    // The access key is printed twice, as a barcode and as small text beside it, so it can still
    // be typed when the code does not scan.
    canhoto.Barcode({2, 26.5, 105, 4}, Symbology::Code128, "{CHAVE_ACESSO}");
    canhoto.Text({110, 27, largura - 112, 0}, "{CHAVE_ACESSO}").Size(6).Right();
    // The rule lies between the frame, which ends at 31 mm, and the end of the 34 mm band, so it
    // separates one stub from the next.
    canhoto.Line(0, 32.5, largura, 32.5);

    report->PageFooter(6).Label({0, 1, largura, 0}, "Usuário: " + UsuarioBanco()).Right();
    return report;
}

std::unique_ptr<Report> relatorioValePallet(TQuery& vale, const PrintImage& logo)
{
    auto report = std::make_unique<Report>("Vale Palete", vale);
    report->Style.Size = 7;
    const double largura = report->Width();

    // Four bands of 70 mm take 280 mm, which is what lets four copies share a page; the frame
    // stops at 67 mm to leave a gap between them.
    ReportBand& via = report->Detail(70);
    via.Frame({0, 0, largura, 67});
    via.Image({1.5, 1.5, 30, 13}, logo);
    via.Label({40, 2, largura - 80, 0}, "Vale Palete PBR").Bold().Size(12).Center();
    via.Label({40, 8, largura - 80, 0}, "TERMO DE RESPOMSABILIDADE").Bold().Size(9).Center();
    via.Text({largura - 50, 2, 48, 0}, "{VIA}").Bold().Size(9).Right();
    via.Cell({0, 15, 120, 8}, "CLIENTE", "{CLIENTE}");
    via.Cell({120, 15, largura - 120, 8}, "CNPJ", "{CLIENTE_CNPJ}");
    via.Cell({0, 23, 90, 8}, "FORNECEDOR", "{EMPRESA}");
    via.Cell({90, 23, largura - 90, 8}, "TRANSPORTADORA", "{TRANSPORTADORA}");
    via.Cell({0, 31, 35, 8}, "ROMANEIO", "{SEQUENCIAL_ROMANEIO}");
    via.Cell({35, 31, 40, 8}, "DATA DE EMBARQUE", "{DATA_EMBARQUE}");
    via.Cell({75, 31, 40, 8}, "NOTA FISCAL", "{NUMERO_DOCUMENTO}");
    via.Cell({115, 31, largura - 115, 8}, "QUANTIDADE DE PALETES", "{QUANTIDADE_PALLET}").Bold();
    via.Text({2, 40, largura - 4, 10}, "{TEXTO_CLIENTE}").Wrap().Size(6);
    via.Text({2, 50, largura - 4, 8}, "{TEXTO_FORNECEDOR}").Wrap().Size(6);
    via.Barcode({2, 59, 40, 6}, Symbology::Code128, "{CODIGO_BARRAS}");
    via.Line(60, 63, 125, 63);
    via.Label({60, 63.5, 65, 0}, "Assinatura e Carimbo do Cliente").Center();
    via.Line(132, 63, largura - 2, 63);
    via.Label({132, 63.5, largura - 134, 0}, "Assinatura do Transportador").Center();
    return report;
}

std::unique_ptr<Report> relatorioVoucher(TQuery& voucher, const PrintImage& logo)
{
    auto report = std::make_unique<Report>("Voucher de Devolução", voucher);
    // The paper is set before largura is read, because the right-hand cells and centred headings
    // below are measured from that width.
    report->Paper = {127, 297};
    report->Style.Size = 8;
    const double largura = report->Width();

    ReportBand& vale = report->Detail(66);
    vale.Frame({0, 0, largura, 63});
    vale.Image({1.5, 1.5, 28, 12}, logo);
    vale.Label({32, 2, largura - 34, 0}, "VOUCHER DE DEVOLUÇÃO").Bold().Size(11).Center();
    vale.Text({32, 8, largura - 34, 0}, "No. {VOUCHER}").Bold().Size(11).Center();
    vale.Cell({0, 15, largura, 8}, "EMITENTE", "{EMPRESA} - {EMPRESA_CNPJ}");
    vale.Cell({0, 23, largura, 8}, "CLIENTE", "{CLIENTE}");
    vale.Cell({0, 31, 60, 8}, "CNPJ/CPF", "{CLIENTE_CNPJ}");
    vale.Cell({60, 31, largura - 60, 8}, "BOLETIM DE OCORRÊNCIA", "{BOLETIM}");
    vale.Cell({0, 39, 38, 8}, "NOTA DE DEVOLUÇÃO", "{NOTA_ENTRADA}");
    vale.Cell({38, 39, 30, 8}, "ENTRADA", "{DATA_ENTRADA:dd/mm/yyyy}");
    vale.Cell({68, 39, largura - 68, 8}, "NOTA DE ORIGEM", "{NOTA_SAIDA}");
    vale.Cell({0, 47, largura, 8}, "VALOR DO CRÉDITO", "R$ {VALOR_TOTAL:#,0.00}").Bold();
    vale.Text({2, 56, largura - 4, 6},
              "Crédito para abatimento em compras futuras, válido uma única vez mediante a apresentação deste "
              "voucher.")
        .Wrap()
        .Size(6);
    return report;
}

std::unique_ptr<Report> relatorioCanhotosPendentes(TQuery& pendentes, const PrintImage& logo)
{
    auto report = std::make_unique<Report>("Canhotos Pendentes", pendentes);
    report->Style.Size = 8;
    const double largura = report->Width();

    ReportBand& cabecalho = report->PageHeader(20);
    cabecalho.Image({0, 0, 30, 13}, logo);
    cabecalho.Label({32, 1, largura - 64, 0}, "Relação de Canhotos Pendentes").Bold().Size(12).Center();
    cabecalho.Text({32, 7, largura - 64, 0}, "{EMPRESA}").Center();
    cabecalho.Text({largura - 40, 1, 40, 0}, "Página {page}/{pages}").Right();
    // Headings and values take their positions from this one array, so they stay aligned. It must
    // have an entry for each title, as the loop below indexes it by title.
    const double colunas[] = {0, 25, 38, 64, 90, 125, 150};
    // The fifth title is left empty because the loop draws left-aligned headings; Valor is added
    // afterwards in a 30 mm box, the same as its amounts, so both end at 90 + 30 = 120 mm.
    const QStringList titulos = {"Nota", "Série", "Emissão", "Saída", "", "Romaneio", "Dias"};
    for (int i = 0; i < titulos.size(); ++i)
        cabecalho.Label({colunas[i], 15, 25, 0}, titulos[i]).Bold();
    // The amounts are right-aligned, and so is their heading.
    cabecalho.Label({colunas[4], 15, 30, 0}, "Valor").Bold().Right();
    cabecalho.Line(0, 19.5, largura, 19.5);

    // The customer heading is printed when the name changes, so the rows have to arrive ordered by
    // CLIENTE_NOME.
    ReportGroup& cliente = report->Group("CLIENTE_NOME");
    cliente.Header(6).Text({0, 1, largura, 0}, "{CODIGO_CLIENTE} - {CLIENTE_NOME}   CNPJ: {CLIENTE_CNPJ}").Bold();

    ReportBand& nota = report->Detail(4.5);
    nota.Text({colunas[0], 0.5, 24, 0}, "{NOTA_SAIDA}");
    nota.Text({colunas[1], 0.5, 12, 0}, "{SERIE}");
    nota.Text({colunas[2], 0.5, 25, 0}, "{DATA_EMISSAO:dd/mm/yyyy}");
    nota.Text({colunas[3], 0.5, 25, 0}, "{DATA_SAIDA:dd/mm/yyyy}");
    nota.Text({colunas[4], 0.5, 30, 0}, "{VALOR_TOTAL:#,0.00}").Right();
    nota.Text({colunas[5], 0.5, 24, 0}, "{SEQUENCIAL_ROMANEIO}");
    nota.Text({colunas[6], 0.5, 20, 0}, "{DIAS}");

    report->PageFooter(6).Label({0, 1, largura, 0}, "Usuário: " + UsuarioBanco()).Right();
    return report;
}

/*
 * Prints a note's transit guide or sanitary certificate through a layout that is called by the
 * name found in the configuration. The console hands the note over in Documento before the form is
 * shown; showing it loads the company's defaults into the fields. A print then clears the
 * consignee state, opens the product query, sets the page for the layout's name, opens the job,
 * runs the layout and closes the job. The lower-block methods, meant for the layouts to call,
 * share the form's state: the query's current row, the typed fields, the totals and the consignee
 * flags.
 */
#include "prints/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "prints/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.sql.h"

#include "fiscal/edoc/ImpressoesDocumentos.h"
#include "fiscal/edoc/U_eDoc.h"
#include "frame/Library.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

#include <QRegularExpression>

#include <optional>

using sql = U_Rel_Nota_Avulsa_Certificado_Inspecao_sql;

namespace {

/// The page a layout prints on; what is left out stays as the form is designed.
struct Pagina {
    // One page can serve several layouts. A name has to match in full and in case, since the
    // exported names themselves mix two styles.
    QStringList nomes;
    int linhas;
    std::optional<int> colunas;
    std::optional<TLinhasPorPolegada> lpp;
    std::optional<TTamanhoFonte> fonte;
};

// A new layout that needs its own page gets a row here; without one its guide prints on OutraGuia.
const std::vector<Pagina> PaginasGuia{
    {{"ex_impressao_guia_transito_vespra", "ex_ImpressaoGuiaTransitoVespraTamsin",
      "ex_impressao_guia_transito_vespra_calder"},
     57,
     155,
     Oito,
     S20cpp},
    {{"ex_impressao_guia_transito_tamsin"}, 44, 136, Seis, S20cpp},
    {{"ex_impressao_guia_transito_northam"}, 64, 160, Oito, S17cpp},
    {{"ex_impressao_guia_transito_ambrel"}, 51, 136, Seis, S17cpp},
    {{"ex_ImpressaoGuiaTransitoCarrow"}, 48, 133, Seis, S17cpp},
    {{"ex_impressao_guia_transito_gansel"}, 64, 133, Oito, S17cpp},
    {{"ex_impressao_guia_transito_kestrel_wendover"}, 48, 136, {}, {}},
    {{"ex_impressao_guia_transito_xkw_alimentos"}, 44, 136, Seis, S17cpp},
};
/// The guide whose page depends on whether the note's products are edible.
const Pagina GuiaComestivel{{"ex_impressao_guia_transito_avulso_zvqbeef"}, 63, 140, Oito, S17cpp};
// Both pages carry the same name, so a search by name could not tell them apart. They stay out of
// the table, and the print chooses between them after asking about the products.
const Pagina GuiaNaoComestivel{{"ex_impressao_guia_transito_avulso_zvqbeef"}, 44, 136, Seis, S17cpp};
const Pagina OutraGuia{{}, 44, 136, {}, {}};

const std::vector<Pagina> PaginasCertificado{
    {{"ex_impressao_certificado_sanitario_vespra", "ex_impressao_certificado_sanitario_pirrel",
      "ex_impressao_certificado_sanitario_vespra_calder", "ex_ImpressaoCertificadoSanitarioVespraTamsin",
      "ex_impressao_certificado_sanitario_vespra_tuvell"},
     57,
     155,
     Oito,
     S20cpp},
    {{"ex_impressao_certificado_sanitario_northam"}, 64, 160, Oito, S17cpp},
    {{"ex_impressao_certificado_sanitario_carrow"}, 48, 133, Seis, S17cpp},
    {{"ex_impressao_certificado_sanitario_gansel"}, 64, 133, Oito, S17cpp},
    {{"ex_impressao_certificado_sanitario_avulso_zvqbeef"}, 44, 136, Seis, S17cpp},
    {{"ex_impressao_certificado_sanitario_xkw_alimentos"}, 48, 136, Seis, S17cpp},
};
// The columns are left out here, so a certificate without a row of its own gets the form's 142,
// while a guide in the same position gets 136.
const Pagina OutroCertificado{{}, 44, {}, {}, {}};

// The result refers to a table entry or to the fallback itself, and the caller keeps its address.
// Pass only objects that outlive the call; a temporary fallback would leave a dangling pointer.
const Pagina& PaginaDe(const std::vector<Pagina>& tabela, const QString& nome, const Pagina& outra)
{
    for (const Pagina& pagina : tabela)
        if (pagina.nomes.contains(nome))
            return pagina;
    return outra;
}

QString NomeConfigurado(const char* coluna)
{
    // Trimming turns a setting of blanks into an empty name, which ExecutaImpressao reports as a
    // layout that cannot be run.
    return LeConfiguracao(coluna).AsString().trimmed();
}

/// The statement of the product rows led by the product's code and the plant's SIF, by which it also groups, and
/// without the issue date.
QString ComCodigoProdutoSif(QString relatorio)
{
    // Product 15 of plant 42 gives the code 15/42, so the same product from two plants makes two
    // groups.
    const QString codigo = "I.CODIGO_PRODUTO || '/' || E.SIF";
    // The statement is patched as plain text: a fragment spelled or spaced differently is simply
    // not found, with no error. This one goes wherever it occurs, so that the date leaves the
    // selected columns and the grouping alike.
    relatorio.replace(", N.DATA_EMISSAO", "");
    // The anchor limits the change to the SELECT that opens the statement; one inside a subquery
    // stays as it is.
    relatorio.replace(QRegularExpression("^SELECT "), "SELECT " + codigo + " CODIGO_PRODUTO_SIF, ");
    relatorio.replace(" GROUP BY ", " GROUP BY " + codigo + ", ");
    return relatorio;
}

/// The form with which the consoles print a note's certificates; the paper forms stay with the prints before it.
class CertificadosInspecao : public ImpressoesDocumentos {
public:
    // Only a reference is kept, so the earlier prints have to live as long as this object.
    explicit CertificadosInspecao(ImpressoesDocumentos& anteriores) : anteriores(anteriores) {}

    void CertificadoInspecao(TF_eDoc& console) override
    {
        TDataSet& nota = console.Q_NFeSelecionada;
        auto form = F_Rel_Nota_Avulsa_Certificado_Inspecao.Scoped();
        // The two names are left empty here and filled from the company's record below.
        form->Documento = {
            nota["SEQUENCIAL_NOTA"].Value(), nota["NUMERO_DOCUMENTO"].Value(), nota["CODIGO_EMPRESA"].Value(), {}, {}};
        auto empresa = CriaQuery(sql::EmpresaDocumento, {{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"].Value()}});
        form->Documento.NomeEmpresa = empresa["RAZAO_SOCIAL"].AsString();
        form->Documento.CidadeEmpresa = empresa["CIDADE"].AsString();
        // FormShow reads the company's code from Documento, so the note has to be filled in
        // completely before this call.
        form->ShowModal();
    }
    void SetCustomForm(const QString& nome, int largura, int altura) override
    {
        anteriores.SetCustomForm(nome, largura, altura);
    }

private:
    ImpressoesDocumentos& anteriores;
};

} // namespace

TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao()
    : TF_Print_Form("Parâmetros de Impressão do Certificado / Guia")
{
    Q_Relatorio.SetSQL(sql::Q_Relatorio);
    // This query serves as a store for the altered statement: a print copies its text into
    // Q_Relatorio, and the layouts' lower blocks read from there.
    Q_RelatorioKestrel.SetSQL(ComCodigoProdutoSif(sql::Q_Relatorio));
    Q_Verifica_Imprime_Dados.SetSQL(sql::Q_Verifica_Imprime_Dados);
    Q_Parametro_Impressao.SetSQL(sql::Q_Parametro_Impressao);
    // These defaults stand when the company has no row of print parameters; FormShow replaces the
    // series, degrees and copies when there is one.
    edSerie.SetText("1");
    edGrau1.SetText("0");
    edGrau2.SetText("GRAUS");
    edVias.SetValue(3);
    AdrockDateTimeEdit3.SetTime(EncodeTime(0, 0));
    RDprint1.OpcoesPreview.Preview = false;
    Arrange();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow()
{
    TF_Print_Form::FormShow();
    // This query stays open after the method, because Dados reads it while the sheets print. The
    // parameters' query is needed only here and is closed at the end.
    Q_Verifica_Imprime_Dados.Reopen({{"CODIGO_EMPRESA", Documento.CodigoEmpresa}});
    Q_Parametro_Impressao.Reopen({{"CODIGO_EMPRESA", Documento.CodigoEmpresa}});
    if (!Q_Parametro_Impressao.IsEmpty()) {
        edSerie.SetText(Q_Parametro_Impressao["SERIE"].AsString());
        edGrau1.SetText(Q_Parametro_Impressao["GRAUS"].AsString());
        edVias.SetValue(Q_Parametro_Impressao["VIAS"].AsInteger());
    }
    const bool informaSif = Q_Parametro_Impressao["INFORMAR_NUMERO_SIF"].AsInteger() == 1;
    // Without the parameter the field is hidden and also emptied, so a number from an earlier
    // showing cannot reach the registration line.
    EdtSif.SetVisible(informaSif);
    LblSIF.SetVisible(informaSif);
    // The plant registration is that of the note's company, as the form's other defaults are.
    EdtSif.SetText(informaSif ? SelectValue(sql::SifEmpresa, {{"CODIGO_EMPRESA", Documento.CodigoEmpresa}}).AsString()
                              : QString());
    Q_Parametro_Impressao.Close();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_ImprimeClick()
{
    B_VisualizaClick();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick()
{
    // No choice gives an index of -1. The check comes first, so nothing is reset or queried until
    // a document is chosen.
    if (rgTipoDocumento.ItemIndex() < 0) {
        Inform("Informe o tipo de Documento para imprimir!");
        return;
    }
    // Each print decides its consignees afresh: a value left by the print before would stand for another one.
    Consignatario_Ini.clear();
    Destino_Ini.clear();
    Consignatario_Fim.clear();
    Destino_Fim.clear();
    ImprimeDiversos = false;
    ChecouDiversos = false;

    // The guide's setting decides the statement for the certificate as well, so it is read
    // whatever document was chosen. The text has to be in place before the Reopen below.
    const QString guia = NomeConfigurado("IMPRIME_GUIA_TRANSITO");
    if (guia == "ex_impressao_guia_transito_tamsin")
        Q_Relatorio.SetSQL(Q_RelatorioKestrel.SQL());
    Q_Relatorio.Reopen({{"NOTA_SAIDA", Documento.SequencialNota.AsFloat()}});
    // The check stands ahead of Abrir, so a note without products leaves no empty job behind.
    if (Q_Relatorio.IsEmpty()) {
        ShowError("Não há produtos para imprimir!");
        Abort();
    }
    RDprint1.OpcoesPreview.Preview = Visualizando();

    // Index 0 is the first caption of the group, the guide; changing the order of the captions
    // changes this test.
    const bool ehGuia = rgTipoDocumento.ItemIndex() == 0;
    const QString nome = ehGuia ? guia : NomeConfigurado("IMPRIME_CERTIFICADO_INSPECAO");
    const Pagina* pagina = nullptr;
    if (ehGuia && nome == GuiaComestivel.nomes[0]) {
        // The answer is also kept in the form's public member. A value of 1 picks the page of 63
        // lines by 140 columns, and another value the one of 44 by 136.
        layout_comestivel = VerificaProdutoComestivelNaoComestivel();
        pagina = layout_comestivel == 1 ? &GuiaComestivel : &GuiaNaoComestivel;
    } else {
        // Here the answer is only stored; the page still comes from the table.
        if (ehGuia && nome == "ex_impressao_guia_transito_xkw_alimentos")
            layout_comestivel = VerificaProdutoComestivelNaoComestivel();
        pagina =
            ehGuia ? &PaginaDe(PaginasGuia, nome, OutraGuia) : &PaginaDe(PaginasCertificado, nome, OutroCertificado);
    }
    // All four settings are assigned on each print, so nothing lingers from the one before. For
    // Kestrel-Wendover the table gives 48 lines and 136 columns, and the missing two fall back to
    // the design's Seis and S17cpp.
    RDprint1.TamanhoQteLinhas = pagina->linhas;
    RDprint1.TamanhoQteColunas = pagina->colunas.value_or(ColunasProjeto);
    RDprint1.TamanhoQteLPP = pagina->lpp.value_or(LppProjeto);
    RDprint1.FonteTamanhoPadrao = pagina->fonte.value_or(FonteProjeto);
    // Names the job, and the file that its preview proposes, for the document it is.
    RDprint1.TitulodoRelatorio = ehGuia ? "Guia de trânsito" : "Certificado sanitário";

    // The page has to be set before the job opens. A layout that cannot be loaded is reported
    // inside the call, so Fechar still runs in that case.
    RDprint1.Abrir();
    if (ehGuia)
        ExecutaImpressaoGuia();
    else
        ExecutaImpressaoCertificado();
    RDprint1.Fechar();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoGuia()
{
    ExecutaImpressao("IMPRIME_GUIA_TRANSITO", "Não foi possível executar a impressão da(s) guia(s) de transito!");
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoCertificado()
{
    ExecutaImpressao("IMPRIME_CERTIFICADO_INSPECAO",
                     "Não foi possível executar a impressão do(s) certificado(s) sanitário!");
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressao(const char* coluna, const QString& falha)
{
    try {
        const QString nome = NomeConfigurado(coluna);
        // An empty name is thrown to the handler below, so a missing setting and a layout that
        // fails to load give the same message.
        if (nome.isEmpty())
            throw ErroCarregandoDll();
        // The layout receives the global form variable, not this object, so that variable has to
        // refer to the form being shown.
        ChamaExportado(nome, F_Rel_Nota_Avulsa_Certificado_Inspecao);
    } catch (const ErroCarregandoDll&) {
        ShowError(falha);
    }
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos()
{
    // The latest values are taken on each call, before the early return; only the decision below
    // is made once.
    Consignatario_Fim = Q_Relatorio["CONSIGNATARIO"].AsString();
    Destino_Fim = Q_Relatorio["DESTINO"].AsString();
    if (ChecouDiversos)
        return;
    // Both the consignee and the destination have to differ from the first ones: A in X against B
    // in X leaves the flag false. The result then stands until the next print clears
    // ChecouDiversos.
    ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
    ChecouDiversos = true;
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString& texto)
{
    QString limpo = texto;
    // Characters are replaced one for one, so the length stays the same and a carriage return with
    // its line feed becomes two blanks.
    for (QChar& c : limpo)
        if (c == QChar(13) || c == QChar(10))
            c = ' ';
    return limpo;
}

int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel(const QString& etiqueta)
{
    // The placeholder is replaced together with the blank after it, so an empty tag leaves no
    // trace and a given tag keeps its separating blank.
    const QString consulta =
        QString(sql::ProdutoComestivel).replace("/*ETIQUETA*/ ", etiqueta.isEmpty() ? QString() : etiqueta + ' ');
    // The note is found by its key: its fiscal number alone may be another company's or series'.
    auto produtos = CriaQuery(consulta, {{"SEQUENCIAL_NOTA_SAIDA", Documento.SequencialNota.AsFloat()}});
    if (produtos.IsEmpty()) {
        ShowError("Não há produtos para imprimir!");
        Abort();
    }
    // Only the first row is read, so the statement itself has to settle the answer for a note with
    // mixed products.
    return produtos["COMESTIVEL"].AsInteger();
}

// The lower blocks.

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::Imprime(int linha, int coluna, const QString& texto, TFonte fonte)
{
    RDprint1.ImpF(linha, coluna, texto, fonte);
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::PesoTotal() const
{
    // The fixed width lines up the decimals from sheet to sheet: 1234.5 becomes nine characters
    // with its separators and three decimals, after six blanks.
    return AlinhaDireita(FormatFloat(",0.000", Total_Peso), 15);
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::QuantidadeTotal() const
{
    return AlinhaDireita(FormatFloat(",0.00", Total_Quantidade), 10);
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::Temperatura() const
{
    // With the constructor's defaults this reads "0 GRAUS".
    return edGrau1.Text() + " " + edGrau2.Text();
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::Origem()
{
    return Q_Relatorio["ESTABELECIMENTO_ORIGEM"].AsString() + "- S.I.F " + EdtSif.Text();
}

bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::Dados()
{
    // A closed query counts as no, so the company's own data is printed only after FormShow has
    // opened it and found a 1.
    return Q_Verifica_Imprime_Dados.Active() && Q_Verifica_Imprime_Dados["IMPRIME_DADOS_CERTIFICADO"].AsInteger() == 1;
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::Transporte()
{
    return Dados() ? "Rodoviário - " + edMeioTransporte.Text() : edMeioTransporte.Text();
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::Consignatario() const
{
    // This is the first consignee, held in the form, so it does not depend on the row where the
    // query stands.
    return ImprimeDiversos ? QString("DIVERSOS") : Consignatario_Ini;
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::Destino()
{
    // Unlike the consignee, the destination comes from the query's current row, so its value
    // depends on where the layout has left the query.
    return ImprimeDiversos ? QString("DIVERSOS") : Q_Relatorio["DESTINO"].AsString();
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::Vias() const
{
    // The format pads to two digits: 3 copies print as 03.
    return FormatFloat("00", edVias.Value());
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::Local()
{
    // A shorter name is padded on its left, which puts the comma right after the city: a name of
    // ten letters gets fourteen blanks in front.
    return AlinhaDireita(Q_Relatorio["CIDADE"].AsString(), 24) + ",";
}

namespace {

QString Registro()
{
    // The number is the edition's fixed text, not the one typed in EdtSif, which Origem prints.
    return "S.I.F. " + TextoEdicao("SifFirmaCertificado");
}

bool MetodoC()
{
    return LeConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C";
}

/// Day, month and year of the place-and-date line, in the normal font, at their columns.
void ImprimeData(TRDprint& rd, int linha, std::array<int, 3> colunas, TDateTime data)
{
    rd.ImpF(linha, colunas[0], FormatDateTime("DD", data), normal);
    // The format gives the month as a bare number, which NomeMes turns into its name.
    rd.ImpF(linha, colunas[1], NomeMes(FormatDateTime("M", data).toInt()), normal);
    rd.ImpF(linha, colunas[2], FormatDateTime("YYYY", data), normal);
}

} // namespace

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario()
{
    const bool c = MetodoC();
    const bool dados = Dados();
    // The first number is the column under METODO_C and the second the one for the other method,
    // so the notes below start at 24 or at 32.
    auto col = [c](int metodoC, int outro) { return c ? metodoC : outro; };
    Imprime(23, col(24, 32), Q_Relatorio["NOTAS"].AsString());
    Imprime(23, col(44, 60), edSerie.Text());
    Imprime(23, col(66, 76), PesoTotal());
    Imprime(23, col(87, 97), QuantidadeTotal());
    Imprime(23, col(103, 113), Temperatura());
    if (c) {
        Imprime(26, 31, Q_Relatorio["PONTO_EMBARQUE"].AsString());
        Imprime(26, 95, Q_Relatorio["REMETENTE"].AsString());
        Imprime(28, 97, Q_Relatorio["EMBARCADOR"].AsString());
    }
    if (dados) {
        Imprime(26, 37, Documento.CidadeEmpresa);
        Imprime(26, 103, Documento.NomeEmpresa);
    }
    Imprime(27, col(25, 33), TextoEdicao("FirmaCertificado"));
    if (ImprimeDiversos)
        Imprime(27, col(89, 103), "DIVERSOS");
    else
        Imprime(c ? 27 : 26, col(99, 95), Consignatario_Ini);
    if (dados) {
        Imprime(28, 47, Registro());
        Imprime(28, 103, Documento.NomeEmpresa);
        Imprime(29, 39, Transporte());
    } else {
        Imprime(29, col(28, 35), Transporte());
    }
    // Destino itself returns DIVERSOS when there are several; only the column is chosen here, and
    // only under METODO_C.
    if (c)
        Imprime(29, ImprimeDiversos ? 96 : 92, Destino());
    else
        Imprime(29, 96, Destino());
    Imprime(30, col(38, 47), FormatDateTime("hh:nn:ss", AdrockDateTimeEdit3.Time()));
    Imprime(30, col(89, 100), edNumeroLacre.Text());
    Imprime(31, col(79, 87), Vias());
    ImprimeData(RDprint1, 34, c ? std::array{87, 97, 122} : std::array{94, 106, 135}, Today());
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoKestrel()
{
    const bool c = MetodoC();
    const bool dados = Dados();
    // The weight and quantity columns repeat those of the Kestrel guide's item rows, 71 and 92 or
    // 76 and 97, so the two places have to be changed together.
    auto col = [c](int metodoC, int outro) { return c ? metodoC : outro; };
    Imprime(23, col(25, 32), Q_Relatorio["NOTAS"].AsString());
    Imprime(23, col(55, 60), edSerie.Text());
    Imprime(23, col(71, 76), PesoTotal());
    Imprime(23, col(92, 97), QuantidadeTotal());
    Imprime(23, col(107, 113), Temperatura());
    if (c) {
        Imprime(24, 31, Q_Relatorio["PONTO_EMBARQUE"].AsString());
        Imprime(24, 95, Q_Relatorio["REMETENTE"].AsString());
        Imprime(26, 97, Q_Relatorio["EMBARCADOR"].AsString());
        Imprime(26, 41, Origem());
    }
    if (dados) {
        Imprime(26, 37, Documento.CidadeEmpresa);
        Imprime(26, 103, Documento.NomeEmpresa);
    }
    // Rows differ between the methods as well as columns: this line stands at row 25 under
    // METODO_C and at row 27 otherwise, and the time, seal and copies below also move up two rows.
    Imprime(col(25, 27), col(28, 33), TextoEdicao("FirmaCertificado"));
    Imprime(col(25, 27), col(98, 103), Consignatario());
    if (dados) {
        Imprime(28, 47, Registro());
        Imprime(28, 103, Documento.NomeEmpresa);
        Imprime(29, 39, Transporte());
    } else {
        Imprime(col(27, 28), col(30, 35), Transporte());
    }
    if (c)
        Imprime(27, 92, Destino());
    else if (ImprimeDiversos)
        Imprime(27, 92, "DIVERSOS");
    else
        Imprime(29, 96, Destino());
    Imprime(col(28, 30), col(40, 47), FormatDateTime("hh:nn:ss", AdrockDateTimeEdit3.Time()));
    Imprime(col(28, 30), col(96, 100), edNumeroLacre.Text());
    Imprime(col(29, 31), col(80, 87), Vias());
    if (c)
        Imprime(32, 25, Local(), normal);
    // The date printed is the day of printing, not the note's issue date.
    ImprimeData(RDprint1, col(32, 34), c ? std::array{77, 95, 126} : std::array{94, 106, 135}, Today());
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioNortham()
{
    // Certificate and guide share one lower block, so a change to the guide's positions moves the
    // certificate's too.
    ImprimeTotaisGuiaTransitoNortham();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoNortham()
{
    Imprime(38, 25, Q_Relatorio["NOTAS"].AsString());
    Imprime(38, 83, edSerie.Text());
    Imprime(38, 135, Temperatura());
    Imprime(41, 34, Q_Relatorio["PONTO_EMBARQUE"].AsString());
    Imprime(41, 101, Q_Relatorio["REMETENTE"].AsString());
    Imprime(42, 103, Consignatario());
    if (Dados()) {
        Imprime(43, 41, Registro());
        Imprime(43, 41, Documento.NomeEmpresa);
    } else
        Imprime(43, 41, Origem());
    Imprime(43, 100, Q_Relatorio["EMBARCADOR"].AsString());
    Imprime(44, 33, Transporte());
    Imprime(44, 98, Destino());
    Imprime(45, 48, FormatDateTime("hh:nn:ss", AdrockDateTimeEdit3.Time()));
    Imprime(46, 30, edNumeroLacre.Text());
    Imprime(47, 99, Vias());
    Imprime(51, 68, Local(), normal);
    ImprimeData(RDprint1, 51, {114, 125, 151}, Today());
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoAmbrel()
{
    const bool dados = Dados();
    Imprime(24, 25, Q_Relatorio["NOTAS"].AsString());
    Imprime(24, 55, edSerie.Text());
    Imprime(24, 71, PesoTotal());
    Imprime(24, 89, QuantidadeTotal());
    Imprime(24, 107, Temperatura());
    Imprime(27, 28, Q_Relatorio["PONTO_EMBARQUE"].AsString());
    Imprime(27, 88, Q_Relatorio["REMETENTE"].AsString());
    Imprime(29, 90, Q_Relatorio["EMBARCADOR"].AsString());
    // An origin typed on the form replaces the whole text, including the S.I.F number that Origem
    // would add.
    Imprime(29, 36, edtEstabelecimentoOrigem.IsEmpty() ? Origem() : edtEstabelecimentoOrigem.Text());
    if (dados) {
        Imprime(29, 37, Documento.CidadeEmpresa);
        Imprime(29, 103, Documento.NomeEmpresa);
    }
    Imprime(28, 26, TextoEdicao("FirmaGuiaAmbrel") + " - S.I.F.: " + TextoEdicao("SifFirmaCertificado"));
    Imprime(28, 90, Consignatario());
    if (dados) {
        Imprime(29, 47, Registro());
        Imprime(29, 103, Documento.NomeEmpresa);
        Imprime(30, 39, Transporte());
    } else {
        Imprime(30, 27, Transporte());
    }
    Imprime(30, 87, Destino());
    Imprime(31, 38, FormatDateTime("hh:nn:ss", AdrockDateTimeEdit3.Time()));
    Imprime(31, 89, edNumeroLacre.Text());
    Imprime(32, 78, Vias());
    Imprime(35, 28, Local(), normal);
    // This block prints the note's issue date, so its statement has to return DATA_EMISSAO. The
    // one built by ComCodigoProdutoSif drops that column and cannot serve here.
    ImprimeData(RDprint1, 35, {73, 96, 121}, Q_Relatorio["DATA_EMISSAO"].AsDateTime());
}

void InstalaCertificadosInspecao()
{
    // The static object is built on the first call, taking the prints installed until then as the
    // ones to forward to. A second call does not build it again, so it never ends up forwarding to
    // itself, and the registered address stays valid after this function returns.
    static CertificadosInspecao certificados{impressoesDocumentos()};
    instalarImpressoesDocumentos(&certificados);
}

// The compact transit guides: Tiller, Carrow, Ambrel, Kestrel, Kestrel-Wendover and Northam.
#include "prints/certificados/Certificados.h"
#include "prints/certificados/Certificados.sql.h"
#include "prints/certificados/Folha.h"

#include "frame/U_TALVO.h"

using namespace certificados;
using sql = Certificados_sql;

namespace {

// The comparison is exact, so a different case or a blank around the setting counts as the other
// method. The form's own lower blocks make the same test for themselves; change both together, or
// one sheet mixes two sets of columns.
bool MetodoC()
{
    return LeConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C";
}

/// The rows in the order of their product codes; each print wraps the statement once more.
void OrdenaPorProduto(Form& form)
{
    TQuery& q = form.Q_Relatorio;
    q.Close();
    // The order goes round the whole statement, which leaves its own grouping untouched, but
    // PRODUTO has to be among the columns it returns.
    q.SetSQL("SELECT * FROM ( " + q.SQL() + " ) ORDER BY PRODUTO");
    q.Reopen({{"NOTA_SAIDA", form.Documento.SequencialNota.AsFloat()}});
}

/// The registration line of the Carrow block and the later editions': the brand and the SIF when the company prints
/// its own data, else the origin and the typed SIF.
Valor Registro()
{
    return Se(ImprimeDados, Juntos({Dado("MARCA"), Texto(" - S.I.F "), Dado("SIF")}),
              Juntos({Dado("ESTABELECIMENTO_ORIGEM"), Texto("- S.I.F "), Edit(&Form::EdtSif)}));
}

} // namespace

void ImprimeGuiaTransitoTiller(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    // Reordering closes and reopens the query, so it comes before the sheet is built and the row's
    // columns are read.
    OrdenaPorProduto(form);
    // Two lambdas in the block hold these by reference, because the block is built before the
    // values are known. They are filled only after Inicio; if the block printed earlier, or
    // captured them by value, both fields would come out empty.
    QString remetente, embarcador;
    // Each entry is a row, a column and a value, with a font where one is named. Weight and
    // quantity stand at columns 76 and 96, the same as the second and third item columns given to
    // the Folha below, so move them together.
    const Bloco bloco{
        {27, 18, Dado("NOTAS")},
        {27, 58, Edit(&Form::edSerie)},
        {27, 76, PesoFolha()},
        {27, 96, QuantidadeFolha(9)},
        {27, 122, Graus()},
        {29, 28, Dado("PONTO_EMBARQUE")},
        {29, 84, [&remetente](Folha&) { return remetente; }},
        {31, 28, Texto("CARIMBO OFICIAL")},
        {31, 84, ConsignatarioInicial()},
        {32, 35,
         [](Folha& f) {
             const QString origem = f.Coluna("ESTABELECIMENTO_ORIGEM");
             // An origin of blanks is printed as it stands; only an empty one names the inspection.
             return origem.isEmpty() ? "S.I.F " + f.Coluna("SIF") : origem;
         }},
        {32, 86, [&embarcador](Folha&) { return embarcador; }},
        {34, 33, Edit(&Form::edMeioTransporte)},
        {34, 84, Dado("DESTINO")},
        {35, 35, HoraLacre()},
        {35, 84, Juntos({Edit(&Form::edNumeroLacre), Texto(" / S.I.F "), Dado("SIF")})},
        {37, 74, Vias()},
        {39, 72, Dado("CIDADE")},
        {39, 98, Dia(), normal},
        {39, 110, Mes(), normal},
        {39, 128, Ano(true), normal},
    };
    // The callback keeps only a reference to the block, so the block has to stay declared ahead of
    // the Folha and outlive it.
    Folha f(form, {12, 15, {5, 76, 96, 115, 15, 9}, std::nullopt, Guarda::Nada, [&bloco](Folha& f, Motivo) {
                       f.Imprime(bloco);
                   }});
    f.Inicio();
    remetente = f.Coluna("REMETENTE");
    embarcador = f.Coluna("EMBARCADOR");
    // Sender and shipper change together: a sender equal to the edition's text gives way to the
    // one the database names, and the shipper to the edition's own. With another sender both stay
    // as the row gave them.
    if (remetente == TextoEdicao("RemetenteTiller")) {
        remetente = SelectValue(sql::EmpresaRemetente).AsString();
        embarcador = TextoEdicao("EmbarcadorTiller");
    }
    ImprimeComBlocoObs(f, 5);
}

void ImprimeGuiaTransitoCarrow(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    Comestivel(form);
    // The entries run down the left half at column 33 and then start again at row 28 for the right
    // half at column 89, so the list is not in row order.
    const Bloco bloco{
        {26, 19, Dado("NOTAS")},
        {26, 52, Edit(&Form::edSerie)},
        {26, 76, PesoForm()},
        {26, 96, QuantidadeForm()},
        {26, 113, Graus()},
        {28, 33, Dado("PONTO_EMBARQUE")},
        {29, 33, MarcaOuEdicao("SifCarrow")},
        {30, 33, Registro()},
        {31, 33, TransporteRodoviario()},
        {32, 33, HoraLacre(true)},
        {32, 89, Edit(&Form::edNumeroLacre)},
        {28, 89, Dado("REMETENTE")},
        {29, 89, OuDiversos(ConsignatarioInicial())},
        {30, 89, Dado("EMBARCADOR")},
        {31, 89, OuDiversos(Dado("DESTINO"))},
        {34, 69, Vias()},
        {36, 94, Dia(), normal},
        {36, 107, Mes(), normal},
        {36, 130, Ano(false), normal},
    };
    // This callback carries its own copy of the block and does not depend on the local one staying
    // alive.
    const auto ImprimeTotaisDocumento = [bloco](Folha& f, Motivo) { f.Imprime(bloco); };
    Folha f(form,
            {15, 10, {4, 76, 96, 113}, Marca{Marca::UltimoItem, 124}, Guarda::InicioETotais, ImprimeTotaisDocumento});
    f.Inicio();
    ImprimeComObs(f, {133, 4, Marca{Marca::UltimoItem, 139}, std::nullopt});
}

void ImprimeGuiaTransitoAmbrel(FormCertificado& variavel)
{
    // The lower block is the form's own method, so it prints Total_Peso and Total_Quantidade from
    // the form and reads the query's current row. Those totals have to be complete when the sheet
    // calls it.
    Folha f(FormDe(variavel),
            {14, 10, {5, 70, 86, 110}, Marca{Marca::UltimoItem, 122}, Guarda::InicioETotais, [](Folha& f, Motivo) {
                 f.form.ImprimeTotaisGuiaTransitoAmbrel();
             }});
    f.Inicio();
    f.Itens();
    FechaComAsteriscos(f, {74, 5, normal, false, Marca{Marca::UltimoItem, 60}},
                       {119, 12, false, Marca{Marca::UltimoItem, 97}, Marca{Marca::UltimoItem, 87}});
}

void ImprimeGuiaTransitoKestrel(FormCertificado& variavel)
{
    const bool c = MetodoC();
    // Under METODO_C the item columns sit five further left: 15, 76, 97 and 113 become 10, 71, 92
    // and 108. The form's block moves its weight and quantity by the same step, to 71 and 92,
    // which keeps the totals under the items.
    const ColunasItem item = c ? ColunasItem{10, 71, 92, 108} : ColunasItem{15, 76, 97, 113};
    const Marca continua{Marca::UltimoItem, c ? 120 : 125};
    Folha f(FormDe(variavel), {c ? 11 : 12, 12, item, continua, Guarda::InicioETotais,
                               [](Folha& f, Motivo) { f.form.ImprimeTotaisGuiaTransitoKestrel(); }});
    f.Inicio();
    f.Itens();
    // Both closings start at the description's column, 10 or 15, and so follow the method without
    // numbers of their own.
    FechaComAsteriscos(f, {70, item.descricao, normal, false, continua},
                       {126, item.descricao, false, continua, continua});
}

void ImprimeGuiaTransitoKestrelWendover(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    // The lambdas run when the block prints, not when this list is built, so the consignee is the
    // one the form holds by then.
    const Bloco bloco{
        {24, 20, Dado("NOTAS")},
        {24, 50, Edit(&Form::edSerie)},
        {24, 68, PesoForm()},
        {24, 91, QuantidadeForm()},
        {24, 107, Graus()},
        {26, 21, Dado("PONTO_EMBARQUE")},
        {26, 84, Dado("REMETENTE")},
        {28, 84, Dado("EMBARCADOR", 35)},
        {28, 22, Juntos({Dado("ESTABELECIMENTO_ORIGEM"), Texto("- S.I.F "), Edit(&Form::EdtSif)})},
        {28, 32, Se(ImprimeDados, [](Folha& f) { return f.form.Documento.CidadeEmpresa; })},
        {27, 20, DaEdicao("FirmaCertificado")},
        {27, 85, OuDiversos([](Folha& f) { return f.form.Consignatario_Ini; })},
        {28, 22, Se(ImprimeDados, [](Folha& f) { return f.form.Documento.NomeEmpresa.left(35); })},
        {29, 21,
         Se(ImprimeDados, Juntos({Texto("Rodoviário - "), Edit(&Form::edPlaca)}), Edit(&Form::edMeioTransporte))},
        {29, 82, OuDiversos(Dado("DESTINO"))},
        {30, 31, HoraLacre()},
        {30, 82, Edit(&Form::edNumeroLacre)},
        {31, 55, Vias()},
        {34, 20, Juntos({Direita(Dado("CIDADE"), 24), Texto(",")}), normal},
        {34, 70, Dia(), normal},
        {34, 90, Mes(), normal},
        {34, 115, Ano(false), normal},
    };
    const auto ImprimeTotaisDocumento = [bloco](Folha& f, Motivo) { f.Imprime(bloco); };
    // One mark serves the Folha and both closings, so a change of its column moves them together.
    const Marca continua{Marca::UltimoItem, 120};
    Folha f(form, {11, 12, {2, 68, 92, 108}, continua, Guarda::InicioETotais, ImprimeTotaisDocumento});
    f.Inicio();
    f.Itens();
    FechaComAsteriscos(f, {70, 3, normal, false, continua}, {126, 10, false, continua, continua});
}

void ImprimeGuiaTransitoNortham(FormCertificado& variavel)
{
    // The form's Northam block prints neither the weight nor the quantity total, unlike the other
    // guides here. The sanitary certificate of the same edition uses that block too, so a change
    // for this guide also moves the certificate.
    Folha f(FormDe(variavel),
            {15, 22, {7, 93, 113, 130}, Marca{Marca::UltimoItem, 120}, Guarda::InicioETotais, [](Folha& f, Motivo) {
                 f.form.ImprimeTotaisGuiaTransitoNortham();
             }});
    f.Inicio();
    ImprimeComObs(f, {150, 7, Marca{Marca::UltimoItem, 120}, std::nullopt});
}

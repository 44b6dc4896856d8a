// The certificates of Ansbrook, Carrow, Northam and Mirbach: Ansbrook on a page of its own, Carrow with its own page
// block, Northam and Mirbach with the form's.
#include "prints/certificados/Certificados.h"
#include "prints/certificados/Folha.h"

#include "frame/U_TALVO.h"

using namespace certificados;

// Sets its own page size, describes the block as a list of fields, and lets Folha print that list
// whenever a sheet is closed. The items are printed first, and FechaComAsteriscos then finishes
// the last sheet.
void ImprimeCertificadoSanitarioAnsbrook(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    form.RDprint1.TamanhoQteLinhas = 44;
    form.RDprint1.TamanhoQteColunas = 94;
    form.RDprint1.FonteTamanhoPadrao = S10cpp;

    const Valor firma = DaEdicao("FirmaAnsbrook");
    const auto simples = [](int linha, int coluna, Valor valor) { return Campo{linha, coluna, valor, {}, true}; };
    const Bloco bloco{
        simples(24, 12, Dado("NOTAS")),
        simples(24, 45, Edit(&Form::edSerie)),
        simples(24, 75, Graus()),
        simples(26, 18, Dado("REMETENTE")),
        simples(26, 56, OuDiversos(Dado("CONSIGNATARIO"))),
        simples(27, 17, Juntos({firma, Texto(" - SIF "), Dado("SIF")})),
        simples(28, 23, firma),
        simples(28, 56, Dado("REMETENTE")),
        simples(29, 18, Edit(&Form::edPlaca)),
        simples(29, 53, OuDiversos(Dado("DESTINO"))),
        simples(30, 24, HoraLacre(true)),
        simples(31, 13, Edit(&Form::edNumeroLacre)),
        simples(32, 55, [](Folha& f) { return QString::number(qRound(f.form.edVias.Value())); }),
        {34, 47, Dado("PONTO_EMBARQUE", 21)},
        simples(34, 66, Dia()),
        simples(34, 71, Mes()),
        simples(34, 89, Ano(false)),
    };
    // One mark serves the sheet model and both closing steps, so a continued sheet is marked the
    // same way whichever of them ends it.
    const Marca continua{Marca::AbaixoDoUltimoItem, 4, 0, true};
    Folha f(form, {12, 10, {4, 55, 66, 78, 10, 7, 50, true}, continua, Guarda::Inicio, [bloco](Folha& f, Motivo) {
                       f.Imprime(bloco);
                   }});
    f.Inicio();
    f.Itens();
    FechaComAsteriscos(f, {90, 3, {}, true, continua}, {86, 4, true, continua, continua});
}

// The edible and the other form share most fields but differ in columns, and the edible one prints
// six more. The list is completed first, then handed to the sheet, and ImprimeComObs prints the
// items together with the observation.
void ImprimeCertificadoSanitarioCarrow(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    const bool comestivel = Comestivel(form);
    // Picks a column by form. Weight, quantity and degrees stand at 72, 92 and 109 on the edible
    // form and at 76, 96 and 113 on the other, the same columns as the items, so both sets must be
    // moved together.
    const auto qual = [comestivel](int seComestivel, int senao) { return comestivel ? seComestivel : senao; };
    Bloco bloco{
        {25, 22, Dado("NOTAS")},
        {25, 55, Edit(&Form::edSerie)},
        {25, qual(72, 76), PesoForm()},
        {25, qual(92, 96), QuantidadeForm(",0.000", 9)},
        {25, qual(109, 113), Graus()},
        {31, 33, HoraLacre(true)},
        {31, 89, Edit(&Form::edNumeroLacre)},
        {27, 89, Dado("REMETENTE")},
        {28, 89, ConsignatarioInicial()},
        {29, 89, Dado("EMBARCADOR")},
        {30, 89, Dado("DESTINO")},
        {35, qual(94, 75), Dia(), normal},
        {35, qual(107, 103), Mes(), normal},
        {35, qual(130, 121), Ano(false), normal},
    };
    if (comestivel) {
        const Valor marca = Dado("MARCA");
        bloco.insert(bloco.begin() + 5,
                     {
                         {27, 33, Dado("PONTO_EMBARQUE")},
                         {28, 33,
                          [marca](Folha& f) {
                              // A brand of spaces alone counts as blank, but a brand with text is
                              // returned untrimmed.
                              const QString texto = marca(f);
                              return texto.trimmed().isEmpty() ? TextoEdicao("SifCarrow") : texto;
                          }},
                         {29, 33,
                          Se(ImprimeDados, Juntos({marca, Texto(" - S.I.F "), Dado("SIF")}),
                             Juntos({Dado("ESTABELECIMENTO_ORIGEM"), Texto("- S.I.F "), Edit(&Form::EdtSif)}))},
                         {30, 33, TransporteRodoviario()},
                         {33, 71, Vias()},
                         {35, 62, Direita(Juntos({Dado("CIDADE"), Texto(",")}), 30)},
                     });
    }
    // Copies the list, so it must follow the insertion above; taken earlier, the copy would lack
    // the six edible fields. The reason for closing is ignored, so each sheet gets the same block.
    const auto ImprimeTotaisDocumento = [bloco](Folha& f, Motivo) { f.Imprime(bloco); };
    Folha f(form, {qual(15, 12), qual(10, 12), comestivel ? ColunasItem{4, 72, 92, 109} : ColunasItem{4, 76, 96, 113},
                   Marca{Marca::UltimoItem, 124}, Guarda::InicioETotais, ImprimeTotaisDocumento});
    f.Inicio();
    ImprimeComObs(f, {132, 4, std::nullopt, Marca{Marca::Fixa, 124, 25}});
}

// The block is drawn by the form's own methods and depends on why the sheet closes:
// Motivo::Observacao prints the guide's totals, any other reason the certificate's.
void ImprimeCertificadoSanitarioNortham(FormCertificado& variavel)
{
    Folha f(
        FormDe(variavel),
        {15, 22, {7, 93, 113, 130}, Marca{Marca::UltimoItem, 120}, Guarda::InicioETotais, [](Folha& f, Motivo motivo) {
             if (motivo == Motivo::Observacao)
                 f.form.ImprimeTotaisGuiaTransitoNortham();
             else
                 f.form.ImprimeTotaisCertificadoSanitarioNortham();
         }});
    f.Inicio();
    ImprimeComObs(f, {150, 7, std::nullopt, std::nullopt});
}

// The METODO_C setting moves the print ten columns to the left and starts it one line lower; any
// other value gives the standard layout.
void ImprimeCertificadoSanitarioMirbach(FormCertificado& variavel)
{
    const bool metodoC = LeConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C";
    const ColunasItem item = metodoC ? ColunasItem{5, 66, 87, 103} : ColunasItem{15, 76, 97, 113};
    // Shifted by the same ten columns as the items, 115 against 125, so the mark keeps its
    // distance from them.
    const Marca continua{Marca::UltimoItem, metodoC ? 115 : 125};
    Folha f(FormDe(variavel), {metodoC ? 13 : 12, 10, item, continua, Guarda::InicioETotais,
                               [](Folha& f, Motivo) { f.form.ImprimeTotaisCertificadoSanitario(); }});
    f.Inicio();
    f.Itens();
    // Both closing steps start at the description column, 5 or 15, so they follow the layout
    // chosen above.
    FechaComAsteriscos(f, {70, item.descricao, normal, false, continua},
                       {126, item.descricao, false, continua, continua});
}

// The certificates of one form design: Tiller, TillerNorte and Halvern, and Dunmere with a shorter item area.
#include "prints/certificados/Certificados.h"
#include "prints/certificados/Certificados.sql.h"
#include "prints/certificados/Folha.h"

#include "frame/U_TALVO.h"

using namespace certificados;
using sql = Certificados_sql;

namespace {

/// The sender and the shipper of a Tiller form, by the first row: a sender that is the edition's own plant word
/// stands for company 3, shipped by the edition's firm.
struct Remetente {
    QString remetente, embarcador;
};

Remetente RemetenteTiller(Folha& f)
{
    const QString remetente = f.Coluna("REMETENTE");
    if (remetente != TextoEdicao("RemetenteTiller"))
        return {remetente, f.Coluna("EMBARCADOR")};
    return {SelectValue(sql::EmpresaRemetente).AsString(), TextoEdicao("EmbarcadorTiller")};
}

const ColunasItem ItemTiller{9, 76, 97, 110};

/// The block of the Tiller form; `totais` false leaves the weight and quantity empty, `remetente` and `embarcador`
/// are what the edition prints there.
Bloco BlocoTiller(bool totais, Valor remetente, Valor embarcador)
{
    Bloco b{
        {24, 22, Dado("NOTAS")},
        {24, 52, Edit(&Form::edSerie)},
        {24, 116, Graus()},
        {26, 86, remetente},
        {27, 86, ConsignatarioInicial()},
        {28, 86, embarcador},
        {29, 29, Juntos({Edit(&Form::edMeioTransporte), Texto(" - "), Edit(&Form::edPlaca)})},
        {29, 86, Dado("DESTINO")},
        {30, 30, HoraLacre()},
        {30, 86, Edit(&Form::edNumeroLacre)},
        {31, 61, Vias()},
        {34, 76, Dia(), normal},
        {34, 86, Mes(), normal},
        {34, 126, Ano(false), normal},
    };
    if (totais) {
        b.push_back({24, 76, PesoFolha()});
        b.push_back({24, 97, QuantidadeFolha()});
    }
    return b;
}

Modelo ModeloTiller(const Bloco& bloco, Marca continua)
{
    return {11, 12, ItemTiller, continua, Guarda::Nada, [bloco](Folha& f, Motivo) { f.Imprime(bloco); }};
}

void TillerComRemetente(Form& form, bool halvern)
{
    Remetente r;
    const Bloco bloco = BlocoTiller(
        true, [&r](Folha&) { return r.remetente; }, [&r](Folha&) { return r.embarcador; });
    Folha f(form, ModeloTiller(bloco, halvern ? Marca{Marca::Fixa, 124, 23} : Marca{Marca::UltimoItem, 124}));
    f.Inicio();
    r = RemetenteTiller(f);
    if (halvern) {
        // This edition is always looked at before it is printed.
        form.RDprint1.OpcoesPreview.Preview = true;
        ImprimeComBlocoObs(f, 9);
    } else {
        f.Itens();
        const Marca continua{Marca::UltimoItem, 124};
        FechaComAsteriscos(f, {73, 9, normal, false, continua}, {126, 9, false, continua, continua});
    }
}

} // namespace

void ImprimeCertificadoSanitarioTiller(FormCertificado& form)
{
    TillerComRemetente(FormDe(form), false);
}

void ImprimeCertificadoSanitarioHalvern(FormCertificado& form)
{
    TillerComRemetente(FormDe(form), true);
}

void ImprimeCertificadoSanitarioTillerNorte(FormCertificado& form)
{
    const Marca continua{Marca::UltimoItem, 124};
    Folha f(FormDe(form),
            ModeloTiller(BlocoTiller(false, DaEdicao("RemetenteTillerNorte"), Dado("EMBARCADOR")), continua));
    f.Inicio();
    f.Itens();
    FechaComAsteriscos(f, {73, 9, normal, false, continua}, {126, 9, false, continua, continua});
}

void ImprimeCertificadoSanitarioDunmere(FormCertificado& form)
{
    const Bloco bloco{
        {24, 22, Dado("NOTAS")},
        {24, 52, Edit(&Form::edSerie)},
        {24, 110, Juntos({Texto("Temp.: "), Graus()})},
        {26, 90, Dado("REMETENTE")},
        {27, 90, ConsignatarioInicial()},
        {28, 90, Dado("EMBARCADOR")},
        {29, 50, Edit(&Form::edPlaca)},
        {29, 90, Dado("DESTINO")},
        {30, 35, HoraLacre()},
        {30, 90, Edit(&Form::edNumeroLacre)},
        {34, 55, Juntos({Dado("CIDADE"), Texto(",")}), normal},
        {34, 88, Dia(), normal},
        {34, 102, Mes(), normal},
        {34, 129, Ano(false), normal},
    };
    const Marca continua{Marca::UltimoItem, 124};
    Folha f(FormDe(form), {14, 10, {6, 70, 83, 102}, continua, Guarda::Nada, [bloco](Folha& f, Motivo motivo) {
                               f.Imprime(bloco);
                               // The brand only on the sheets closed before the observation's second piece.
                               if (motivo != Motivo::Fim && f.pedacos == 0)
                                   f.Imprime(27, 35, f.Coluna("MARCA"));
                           }});
    f.Inicio();
    f.Itens();
    FechaComAsteriscos(f, {73, 6, normal, false, continua}, {126, 6, false, continua, continua});
}

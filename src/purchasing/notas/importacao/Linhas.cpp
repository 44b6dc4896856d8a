// The checks of a line's entry codes: the CFOP that the operation allows, and the ICMS, IPI and PIS/COFINS situations
// that exist, with the rates that a PIS/COFINS situation brings.
#include "purchasing/notas/importacao/ImportacaoXml.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/notas/importacao/ImportacaoXml.sql.h"
#include "purchasing/notas/importacao/Linhas.sql.h"

using sql = Linhas_sql;

namespace {

/// A code as a number written in decimal, whose first character decides.
QString PrimeiroDigito(const QString& cfop)
{
    const auto numero = TryStrToFloat(cfop);
    return numero ? QString::number(*numero, 'f', 0).left(1) : QString();
}

} // namespace

void ImportacaoXml::MontaRegraCFOP()
{
    // The oldest screen has no rule: its CFOPs are those of the supplier's state. The NF-e 3.10 screen builds it from
    // the supplier's CFOP for a CT-e too.
    if (Perfil.layout == PerfilImportacao::Layout::NFe200 || (Estado.TipoDocumento != "NFe" && Recente())) {
        PrefixoRegraCFOP.clear();
        ExisteRegraNFE = false;
        return;
    }
    // A sale inside the state, outside it or abroad is a purchase of the same reach.
    static const QMap<QString, QString> entradas{{"5", "1"}, {"6", "2"}, {"7", "3"}};
    PrefixoRegraCFOP = entradas.value(PrimeiroDigito(RxMemoryData["CfopDe"].AsString()));
    ExisteRegraNFE = !PrefixoRegraCFOP.isEmpty();
}

bool ImportacaoXml::ExcecaoUfCategoria()
{
    return Recente() && vPermiteTrasporteInterestadual == 1 &&
           !Consultas.Abre(sql::ExcecaoUfCfop, {{"UF", UfDestinatario}, {"CATEGORIA", SeqCategoriaEntrada}}).IsEmpty();
}

NamedValues ImportacaoXml::FiltroCfops(const Variant& codigo)
{
    MontaRegraCFOP();
    // The newest screen's look-up knows the supplier by its entity's tax id, the check by the supplier's own.
    const bool pesquisa = codigo.IsNull() && Recente();
    TQuery& fornecedor =
        Consultas.Abre(pesquisa ? sql::UfFornecedorEntidade : sql::UfFornecedor, {{"CGC", CNPJEmitente}});
    // The company's own state, which the older screens do not keep.
    const QString ufEmpresa = SelectValue(ImportacaoXml_sql::UfEmpresa, {{"CODIGO_EMPRESA", CodigoEmpresa}}).AsString();
    const bool mesmoEstado = !fornecedor.IsEmpty() && fornecedor["UF"].AsString() == ufEmpresa;
    return {{"PREFIXO", ExisteRegraNFE ? Variant(PrefixoRegraCFOP) : Variant()},
            {"QUALQUER_TIPO", ExcecaoUfCategoria() ? 1 : 0},
            {"TIPO_NATUREZA", mesmoEstado ? "DE" : "FE"},
            {"CODIGO", codigo}};
}

TQuery& ImportacaoXml::CfopsPermitidos(const Variant& codigo)
{
    return Consultas.Abre(sql::CfopsPermitidos, FiltroCfops(codigo));
}

void ImportacaoXml::validaCFOPOperacao(const Variant& novo)
{
    const QString de = PrimeiroDigito(RxMemoryData["CfopDe"].AsString());
    const QString cfop = novo.IsNull() ? RxMemoryData["CfopPara"].AsString() : novo.AsString();
    const QString para = PrimeiroDigito(cfop);
    QString exigido;
    if (Estado.TipoDocumento == "NFe" || !Recente()) {
        static const QMap<QString, QString> entradas{{"5", "1"}, {"6", "2"}, {"7", "3"}};
        exigido = entradas.value(de);
    } else if (!ExcecaoUfCategoria()) {
        exigido = UF == UfDestinatario ? "1" : "2";
    }
    if (exigido.isEmpty() || para == exigido)
        return;
    static const QMap<QString, QString> regras{
        {"1", " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Dentro do "
              "Estado! Por favor, verifique!"},
        {"2", " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Fora do "
              "Estado! Por favor, verifique!"},
        {"3", " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização em "
              "Exportação! Por favor, verifique!"}};
    if (!Recente()) {
        MessageDlg("O CFOP informado " + cfop + regras[exigido], Msg::Warning, Answers::Ok);
        Abort();
    }
    Raise(NumeroNota + " - O CFOP informado " + cfop + regras[exigido]);
}

QString ImportacaoXml::Numerado(const QString& texto) const
{
    return Perfil.layout == PerfilImportacao::Layout::NFe310 ? NumeroNota + " - " + texto : texto;
}

void ImportacaoXml::RecusaCampo(const QString& texto, Msg tipo, const QString& titulo) const
{
    if (Recente())
        Raise(texto);
    Refuse(Numerado(texto), tipo, titulo);
}

void ImportacaoXml::CfopParaValidate(TField& campo)
{
    if (!Confere || campo.AsString().isEmpty())
        return;
    const bool antiga = Perfil.layout == PerfilImportacao::Layout::NFe200;
    if (!CfopsPermitidos(campo.Value()).IsEmpty()) {
        // The oldest screen takes the IPI situation that the CFOP proposes.
        if (antiga)
            if (const Variant ipi = SelectValue(sql::IpiPadraoDoCfop, {{"CFOP", campo.Value()}}); !ipi.IsNull())
                RxMemoryData["IpiPara"] = ipi;
        return;
    }
    if (antiga)
        Refuse("CFOP inválido.", Msg::Information, "CFOP");
    validaCFOPOperacao(campo.Value());
    Refuse("CFOP Inválido, ou não cadastrado!", Msg::Warning);
}

void ImportacaoXml::IcmsParaValidate(TField& campo)
{
    if (Confere && !campo.AsString().isEmpty() &&
        Consultas.Abre(sql::SituacaoIcms, {{"CODIGO", campo.AsString()}}).IsEmpty())
        Refuse(Numerado("ICMS inválido."), Msg::Information, "ICMS");
}

void ImportacaoXml::IpiParaValidate(TField& campo)
{
    if (Confere && !campo.AsString().isEmpty() &&
        Consultas.Abre(sql::SituacaoIpi, {{"CODIGO", campo.AsString()}}).IsEmpty())
        Refuse(Numerado("IPI inválido."), Msg::Information, "IPI");
}

void ImportacaoXml::CofinsParaValidate(TField& campo)
{
    if (!Confere || campo.AsString().isEmpty())
        return;
    TQuery& situacao = Consultas.Abre(sql::SituacaoPisCofins, {{"CODIGO", campo.AsString()}});
    if (situacao.IsEmpty())
        Refuse(Numerado("PIS/Cofins inválido."), Msg::Information, "PIS/Cofins");
    if (!Recente())
        return;
    TDataSet& l = RxMemoryData;
    const auto aplica = [&](const char* taxa, const char* aliquota, const char* base) {
        if (situacao[taxa].IsNull())
            return;
        l[aliquota] = situacao[taxa].AsFloat();
        if (l[base].AsFloat() == 0 && l[aliquota].AsFloat() > 0)
            l[base] = l["ProdutoValorLiquido"].AsFloat();
    };
    aplica("ALIQ_PIS", "AliquotaPis", "BaseCalculoPIS");
    aplica("ALIQ_COFINS", "AliquotaCofins", "BaseCalculoCofins");
}

void ImportacaoXml::SituacaoChange(const char* campo)
{
    // The oldest screen's rate columns keep their editability and their rates whatever the situation.
    if (Perfil.layout == PerfilImportacao::Layout::NFe200 || (QString(campo) == "IpiPara" && !Confere))
        return;
    TDataSet& l = RxMemoryData;
    const QString codigo = l[campo].AsString();
    const QString tipo = [&] {
        const QString statement = QString(campo) == "IcmsPara"  ? sql::SituacaoIcms
                                  : QString(campo) == "IpiPara" ? sql::SituacaoIpi
                                                                : sql::SituacaoPisCofins;
        TQuery& situacao = Consultas.Abre(statement, {{"CODIGO", codigo}});
        return situacao.IsEmpty() ? QString() : situacao["CODIGO_TIPO_TRIBUTACAO"].AsString();
    }();
    const QStringList aliquotas = QString(campo) == "IcmsPara"  ? QStringList{"AliquotaIcms"}
                                  : QString(campo) == "IpiPara" ? QStringList{"AliquotaIPI"}
                                                                : QStringList{"AliquotaPis", "AliquotaCofins"};
    // An NF-e's rates are the document's; a CT-e's follow whether its situation is taxed.
    bool editavel = false;
    if (Estado.TipoDocumento == "CTe") {
        editavel = tipo == "1";
        if (!editavel)
            for (const QString& aliquota : aliquotas)
                l[aliquota] = 0;
    }
    if (QString(campo) == "CofinsPara" && permiteAlterarAliqPISCOFINS)
        editavel = true;
    TravaAliquotas(aliquotas, !editavel);
}

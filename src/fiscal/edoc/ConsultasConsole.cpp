/*
 * Runs small parameterised queries and hands back single values. The number and text look-ups pass
 * their SQL, parameter name and key through Numero or Texto to Primeiro, which reads one column of
 * one row. The MDF-e look-up needs two columns and so runs its query directly.
 */
#include "fiscal/edoc/ConsultasConsole.h"

#include "fiscal/edoc/ConsultasConsole.sql.h"
#include "frame/Consultas.h"

using sql = ConsultasConsole_sql;

namespace {

/// The first row's first column, or Null without a row.
Variant Primeiro(const QString& consulta, const char* chave, double valor, TDatabase& banco = DefaultDatabase())
{
    // Only the first column counts, so the order of the columns in the SQL matters.
    const auto q = CriaQuery(consulta, {{chave, valor}}, banco);
    return q.IsEmpty() ? Variant() : q.Fields().front()->Value();
}

double Numero(const QString& consulta, const char* chave, double valor, TDatabase& banco = DefaultDatabase())
{
    const Variant v = Primeiro(consulta, chave, valor, banco);
    // A missing row and a Null column both become 0, so callers cannot tell them apart.
    return v.IsNull() ? 0 : v.AsFloat();
}

QString Texto(const QString& consulta, const char* chave, double valor)
{
    return Primeiro(consulta, chave, valor).AsString();
}

} // namespace

double EmpresaCupom(double cupom, TDatabase& pontoDeVenda)
{
    // The sole look-up here that leaves the default connection.
    return Numero(sql::EmpresaCupom, "CUPOM", cupom, pontoDeVenda);
}

double CategoriaCupom(double cupom)
{
    return Numero(sql::CategoriaCupom, "CUPOM", cupom);
}

QString CNPJIntermediadorCategoria(double categoria)
{
    return Texto(sql::CNPJIntermediadorCategoria, "CATEGORIA", categoria);
}

QString PerfilCategoriaCupom(double categoria)
{
    return Texto(sql::PerfilCategoriaCupom, "CATEGORIA", categoria);
}

double EmpresaNotaFiscal(double nota)
{
    return Numero(sql::EmpresaNotaFiscal, "NOTA", nota);
}

QString CNPJIntermediadorNotaFiscal(double nota_fiscal)
{
    return Texto(sql::CNPJIntermediadorNotaFiscal, "NOTA_FISCAL", nota_fiscal);
}

QString PerfilCategoriaNotaFiscal(double nota)
{
    return Texto(sql::PerfilCategoriaNotaFiscal, "NOTA", nota);
}

bool ConsultarEmpresaModeloMDFe(double p_id_mdfe, double& codigo_empresa, QString& modelo)
{
    const auto mdfe = CriaQuery(sql::ConsultarEmpresaModeloMDFe, {{"p_id_mdfe", p_id_mdfe}});
    // On false, both output arguments keep whatever the caller had put in them.
    if (mdfe.IsEmpty())
        return false;
    codigo_empresa = mdfe["CODIGO_EMPRESA"].AsFloat();
    modelo = mdfe["MODELO"].AsString();
    return true;
}

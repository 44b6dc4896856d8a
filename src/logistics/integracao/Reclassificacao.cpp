/*
 * Turns database rows into JSON and posts a reclassification, with its items, to the webhook API.
 * The header row becomes the "dados" object, the item rows its "itens" array, and both travel
 * inside the envelope that RetornaHeadJson builds. An ordinary exception in the try block comes
 * back as the result text, so callers must compare the result with "OK".
 */
#include "logistics/integracao/Reclassificacao.h"

#include "logistics/integracao/Reclassificacao.sql.h"

using sql = Reclassificacao_sql;

Json LinhaParaJson(const TDataSet& linha)
{
    Json objeto = Json::Object();
    for (const TField* campo : linha.Fields()) {
        const Variant valor = campo->Value();
        Json membro;
        switch (campo->DataType()) {
        case FieldType::Integer:
        // A null number becomes 0, while a null currency or date becomes an empty Json and null
        // text an empty string.
        case FieldType::Float:
            membro = valor.IsNull() ? Json(0) : Json(valor);
            break;
        // Currency is sent as text with two to four decimals and a point: 1234.5 gives "1234.50".
        case FieldType::Currency:
            membro = valor.IsNull() ? Json() : Json(FormatFloat("0.00##", campo->AsFloat()).replace(',', '.'));
            break;
        case FieldType::DateTime:
            membro = valor.IsNull() ? Json() : Json(FormatDateTime("yyyy-mm-dd hh:nn:ss", campo->AsDateTime()));
            break;
        default:
            membro = Json(valor.IsNull() ? QString() : campo->AsString());
            break;
        }
        objeto.Set(campo->FieldName().toLower(), membro);
    }
    return objeto;
}

QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno)
{
    const QString api = "BrantovaWebhooks", recurso = "Reclassificacao";
    TConexao conexao;
    if (!conexao.RecursoHabilitado(api, recurso))
        return "OK";
    try {
        const NamedValues chave{{"ID_RECLASSIFICACAO", StrToFloatDef(AId_Reclassificacao, 0)},
                                {"TIPO", ATipoReclassificacao}};
        const auto cabecalho = CriaQuery(sql::TReclassificacao, chave);
        if (cabecalho.IsEmpty())
            return "OK";
        // A header without items is an error, unlike a missing header; the Raise ends in the
        // handler below, which returns its message.
        auto itens = CriaQuery(sql::TItemReclassificacao, chave);
        if (itens.IsEmpty())
            Raise("Não foi encontrado o item para a Reclassificacao informada: " + AId_Reclassificacao);

        Json dados = LinhaParaJson(cabecalho);
        Json lista = Json::Array();
        for (TDataSet& item : itens)
            lista.Add(LinhaParaJson(item));
        dados.Set("itens", lista);
        Json envio =
            TConexao::RetornaHeadJson("Reclassificacao", TConexao::RetornaOperacao(AOperacao), AId_Reclassificacao);
        envio.Set("dados", dados);

        int status = 0;
        return conexao.RequestJson(api, "I", conexao.RetornaNomeServico(api, recurso), AId_Reclassificacao, envio,
                                   status, AOperacao, AJsonRetorno);
    } catch (const EAbort&) {
        // Caught ahead of Exception so that a silent abort still reaches the caller instead of
        // becoming a result text.
        throw;
    } catch (const Exception& falha) {
        return falha.Message();
    }
}

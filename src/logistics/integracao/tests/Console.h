// What the trip-monitoring console's tests share: an API as the installation registers it, the console opened on load
// list 700 of company 1, and the labels of the call log.
#pragma once

#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"

#include "frame/U_TALVO.h"
#include "testing/Database.h"
#include "testing/Screen.h"

#include <utility>
#include <vector>

/// The resources are numbered from ten times the API's id.
inline void RegistraApi(SampleDatabase& base, int api, const QString& nome, const QString& usuario,
                        const QString& senha, const QString& url,
                        const std::vector<std::pair<QString, QString>>& recursos, const QString& operador = {})
{
    base.Sql(QString("INSERT INTO TALVO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, ZUZAREZ, USUARIO, SENHA, URL) "
                     "VALUES (%1, '%2', '%3', '%4', '%5', '%6')")
                 .arg(api)
                 .arg(nome, operador, usuario, senha, url));
    int id = api * 10;
    for (const auto& [recurso, caminho] : recursos)
        base.Sql(QString("INSERT INTO TALVO_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                         "NOME_RECURSO, STORED_PROCEDURE) VALUES (%1, %2, '%3', '%4')")
                     .arg(id++)
                     .arg(api)
                     .arg(recurso, caminho));
}

inline TF_IntegracaoMonitoramentoViagens& AbreConsole()
{
    auto& form = F_IntegracaoMonitoramentoViagens.Create(ThisLibrary());
    form.vCodigoEmpresa = 1;
    form.vSequencialRomaneio = 700;
    form.Show();
    return form;
}

/// The labels of the call log, oldest first.
inline QStringList RotulosDoLog()
{
    QStringList rotulos;
    for (const Variant& rotulo :
         SelectColumn("SELECT IDENTIFICADOR FROM TALVO_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"))
        rotulos << rotulo.AsString();
    return rotulos;
}

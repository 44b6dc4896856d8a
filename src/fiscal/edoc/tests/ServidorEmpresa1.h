// Company 1 through a document server of this machine instead of its local engine.
#pragma once

#include "host/edoc/ServidorEdocLocal.h"
#include "testing/Database.h"
#include "testing/Paths.h"

#include <memory>

/// Starts the server under company 1's account "VALE" and points company 1's parameters at it. Where `impressoras`
/// is given, it is the list of printers that the console offers; otherwise the parameters' list stays as it is.
inline std::unique_ptr<ServidorEdocLocal> ServidorEmpresa1(SampleDatabase& banco, const QString& impressoras = {})
{
    const QString cnpj =
        banco.Scalar("SELECT TALVO.SO_NUMERO(CGC) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    auto servidor = std::make_unique<ServidorEdocLocal>(TestPath("programa") + "/nfeConfig.ini",
                                                        ServidorEdocLocal::Conta{cnpj, "VALE", "fat", "edoc-vale"});
    SampleDatabase::Bindings valores{{"P", servidor->Porta()}};
    QString impressao;
    if (!impressoras.isNull()) {
        impressao = ", IMPRESSORAS_EDOC = :I";
        valores.push_back({"I", impressoras});
    }
    banco.Sql("UPDATE TALVO_NFE.PARAMETROS SET MENSAGEIRO = 'M', EDOC_HOST = '127.0.0.1', EDOC_PORTA = :P, "
              "EDOC_GRUPO = 'VALE', EDOC_USUARIO = 'fat', EDOC_SENHA = 'edoc-vale', EDOC_DELIMITADOR = '|'" +
                  impressao + " WHERE CODIGO_EMPRESA = 1",
              valores);
    return servidor;
}

// Reading back what the engines keep on disk. Each engine names the classes of its own errors.
#pragma once

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"

/// The text of a log that is given by its full name, by its name in the log folder, or as the text itself.
template <class LogAusente>
QString CarregarLog(const QString& log, const QString& pastaDosLogs, const QString& pastaDeErros)
{
    if (EhCaminhoAbsoluto(log)) {
        if (!FileExists(log))
            throw LogAusente(Preencher("Arquivo de Log %s não existe.", {log}), pastaDeErros);
        return TKitGovUtils::LoadFromFile(log);
    }
    const QString naPasta = JoinPath(pastaDosLogs, log);
    return EhArquivo(naPasta) ? TKitGovUtils::LoadFromFile(naPasta) : TKitGovUtils::RemoveBOM(log);
}

/// The schema file that the folder's map names for a command.
template <class MapaAusente, class ComandoAusente>
QString ArquivoXsdDoComando(const QString& comando, const QString& pastaDosEsquemas, const QString& pastaDeErros)
{
    const QString mapa = JoinPath(pastaDosEsquemas, "Mapping.txt");
    if (!FileExists(mapa))
        throw MapaAusente(Preencher("Arquivo %s utilizado na validação de esquema, não foi encontrado", {mapa}),
                          pastaDeErros);
    const QString xsd = TIniFile(mapa).ReadString("ValidarXML", comando);
    if (xsd.isEmpty())
        throw ComandoAusente(Preencher("Não foi encontrado mapeamento de XSD para o comando %s ", {comando}),
                             pastaDeErros);
    return JoinPath(pastaDosEsquemas, xsd);
}

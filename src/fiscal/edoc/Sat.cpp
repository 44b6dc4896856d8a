#include "fiscal/edoc/Sat.h"

#include "frame/rotinas/Rotinas.h"

QString TF_SAT::ReplaceCaracteres(const QString& texto)
{
    return TiraAcentos(texto).replace(QChar(0x00AA), 'a').replace(QChar(0x00BA), 'o');
}

// The CT-e engine's routines over XML held as text: flattening and indenting, and the check of the NF-e keys that a
// CT-e carries.
#pragma once

#include <QString>

namespace cte {

void ConverterBrEmQuebraLinha(QString& texto);
/// Each line trimmed, and one that does not start a tag given one blank in front; each ends in CR LF.
QString NormalizarLinhasXml(const QString& texto);
/// On one line.
QString CompactarXml(const QString& texto);
/// One element on each line where the text is XML; otherwise flattened, one tag on each line.
QString FormatarXml(const QString& texto);
/// Whether an event of the text cancels that CT-e: every event is examined, since a cancellation may follow others,
/// such as a correction letter.
bool CteIsCancelado(const QString& aChaveCte, const QString& aXML);
/// Raises EKitCTeException naming every NF-e key of the CT-e's documents whose check digit is wrong.
void ValidarChavesNFeDoCTe(const QString& xml, const QString& pastaLogErro);

} // namespace cte

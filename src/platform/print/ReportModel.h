// Reports kept as text, in a file or in the database. The format is described in docs/report-models.md.
#pragma once

#include <QString>

class Report;

/// Adds the model's bands to `report`, which must already have the sources that the model names. A mistake in the model
/// raises an error with its line number.
void LoadReportModel(Report& report, const QString& model);

/// The same for a model kept in a UTF-8 file, where `report` has only its sources and parameters yet. The notes of a
/// batch print on one model, so a process reads it once, and again only when its size or time of change differ or the
/// report lacks or adds a source that the model names.
void LoadReportModelFile(Report& report, const QString& path);

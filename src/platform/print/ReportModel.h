// Reports kept as text, in a file or in the database. The format is described in docs/report-models.md.
#pragma once

#include <QString>

class Report;

/// Adds the model's bands to `report`, which must already have the sources that the model names. A mistake in the model
/// raises an error with its line number.
void LoadReportModel(Report& report, const QString& model);

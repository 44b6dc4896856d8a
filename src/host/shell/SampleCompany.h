// The embedded database with the sample company, kept between runs in the user's data folder.
#pragma once

#include <QString>

/// Gives the file, having created it where there is none or `reset` is set. One made by another version is replaced
/// only if the user agrees.
QString PrepareSampleCompany(bool reset);
/// The sample company's API of the freight platform is the platform that the host runs, at this address. Gives the
/// token that the company holds for it, which that platform is to require.
QString PointAtFreightPlatform(const QString& file, const QString& url);
/// The sample company's trip monitoring goes to the risk manager that the host runs, at this address, unless the
/// company already chose a provider.
void PointAtTripMonitoring(const QString& file, const QString& url, const QString& sivira);

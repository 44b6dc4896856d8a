// The sanitary certificates and transit guides of the customer editions, each called by its configured export name
// with the parameters form's variable, into the job that the form opened.
#pragma once

#include "prints/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

using FormCertificado = FormVar<TF_Rel_Nota_Avulsa_Certificado_Inspecao>;

// Certificates of one form design and of the later editions.
void ImprimeCertificadoSanitarioTiller(FormCertificado& form);
void ImprimeCertificadoSanitarioTillerNorte(FormCertificado& form);
void ImprimeCertificadoSanitarioHalvern(FormCertificado& form);
void ImprimeCertificadoSanitarioDunmere(FormCertificado& form);
void ImprimeCertificadoSanitarioAnsbrook(FormCertificado& form);
void ImprimeCertificadoSanitarioCarrow(FormCertificado& form);
void ImprimeCertificadoSanitarioNortham(FormCertificado& form);
void ImprimeCertificadoSanitarioMirbach(FormCertificado& form);

// The Vespra plants' certificates and guides, and the full guides, with the observation reserved at the foot.
void ImprimeCertificadoSanitarioVespra(FormCertificado& form);
void ImprimeCertificadoSanitarioVespraCalder(FormCertificado& form);
void ImprimeCertificadoSanitarioVespraTuvell(FormCertificado& form);
void ImprimeCertificadoSanitarioVespraTamsin(FormCertificado& form);
void ImprimeCertificadoSanitarioPirrel(FormCertificado& form);
void ImprimeGuiaTransitoVespra(FormCertificado& form);
void ImprimeGuiaTransitoVespraCalder(FormCertificado& form);
void ImprimeGuiaTransitoVespraTamsin(FormCertificado& form);
void ImprimeGuiaTransitoDellow(FormCertificado& form);
void ImprimeGuiaTransitoTamsin(FormCertificado& form);

// The compact guides.
void ImprimeGuiaTransitoTiller(FormCertificado& form);
void ImprimeGuiaTransitoCarrow(FormCertificado& form);
void ImprimeGuiaTransitoAmbrel(FormCertificado& form);
void ImprimeGuiaTransitoKestrel(FormCertificado& form);
void ImprimeGuiaTransitoKestrelWendover(FormCertificado& form);
void ImprimeGuiaTransitoNortham(FormCertificado& form);

// The later editions.
void ImprimeCertificadoSanitarioGansel(FormCertificado& form);
void ImprimeGuiaTransitoGansel(FormCertificado& form);
void ImprimeCertificadoSanitarioZVQBeef(FormCertificado& form);
void ImprimeGuiaTransitoZVQBeef(FormCertificado& form);
void ImprimeCertificadoSanitarioXKWAlimentos(FormCertificado& form);
void ImprimeGuiaTransitoXKWAlimentos(FormCertificado& form);

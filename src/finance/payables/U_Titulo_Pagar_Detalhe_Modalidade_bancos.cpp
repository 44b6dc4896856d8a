// The paying banks of the modality screen: each one's page, its sub-pages and the payment forms it offers, with the
// sub-page, the payee panels and the tax panels that each form needs.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace {

using P = Papel;

// The exercise labels as the banks word them.
const char* const DDMMAAAA = "Exercício (DDMMAAAA)";
// The captions are string literals, which live as long as the program, so a table row can hold the
// bare pointer. This one, month and year, serves the GPS and GARE forms of Banco do Brasil,
// Bradesco CNAB 240 and Itaú, and also Banco do Brasil's DARF Simples.
const char* const MMAAAA = "Exercício (MMAAAA)";
// The quoted pair belongs to Santander and Banco Real. They are separate constants because the
// text is what the user reads on the label; merging them with the unquoted pair would reword those
// two pages.
const char* const DDMMAAAAq = "Exercício (\"DDMMAAAA\")";
const char* const MMAAAAq = "Exercício (\"MMAAAA\")";

// Bradesco CNAB 240 and Itaú share their tax panels by code.
const unsigned Darf = pEXE | pOUT | pCOD | pSRV | pREF;
// A GPS adds only the service panel to the exercise and other-entities panels: bits 2, 16 and 128,
// so the set is 146. It has no payment-code or reference panel, which Darf does have.
const unsigned Gps = pEXE | pOUT | pSRV;
// Differs from Gps by one bit, pREC, the gross revenue on which a DARF Simples is based.
const unsigned Simples = pEXE | pREC | pOUT | pSRV;
// The only set here with pHON, and the only one of the four without pOUT. Banco do Brasil's GARE
// rows are the other way round, with pOUT and no pHON, so this set cannot stand in for theirs.
const unsigned Gare = pEXE | pPAR | pIE | pDIV | pHON | pSRV;

// Tax rows switch off both payee panels, while credits and boletos keep the defaults and show
// both. This page has no bar-code sub-page of its own, so form 11 goes to the boleto one.
std::vector<FormaLancamento> Brasil()
{
    // Values are positional: code, item, role, name panel, document panel, tax panels, exercise
    // label, caption, offered. Form 11 stops after "true, false": the payee's name shows, the
    // person type and document do not, and the tax set stays 0. Form 21 has no pPAR, because its
    // exercise label asks for the instalment number in the same field.
    return {
        {"01", "Crédito em Conta Corrente", P::CC},
        {"02", "Crédito Administrativo", P::CC},
        {"03", "DOC/TED - Documento de Crédito", P::CC},
        {"04", "Cartão Salário", P::CC},
        {"05", "Crédito em Conta Poupança", P::CC},
        {"10", "OP à disposição", P::CC},
        {"30", "Liquidação de Títulos do próprio Banco", P::LIQ},
        {"31", "Pagamento de Títulos de outros Bancos", P::LIQ},
        {"11", "Pagamento de Contas e Tributos com Código de Barras", P::LIQ, true, false},
        {"16", "Tributo - DARF Normal", P::TRIB, false, false, pEXE | pOUT, DDMMAAAA},
        {"17", "Tributo - GPS (Guia da Previdência Social)", P::TRIB, false, false, pEXE | pOUT, MMAAAA},
        {"18", "Tributo - DARF Simples", P::TRIB, false, false, pEXE | pREC | pOUT, MMAAAA},
        {"21", "Tributo - DARJ", P::TRIB, false, false, pEXE | pIE, "Exercício (MMAAAA) / N° Parcela"},
        {"22", "Tributo - GARE-SP ICMS", P::TRIB, false, false, pEXE | pPAR | pOUT | pIE | pDIV, MMAAAA},
        {"23", "Tributo - GARE-SP DR", P::TRIB, false, false, pEXE | pPAR | pOUT | pIE | pDIV, MMAAAA},
        {"24", "Tributo - GARE-SP ITCMD", P::TRIB, false, false, pEXE | pPAR | pOUT | pIE | pDIV, MMAAAA},
    };
}

// Bills with a bar code have their own sub-page here, and form 11 keeps both payee panels, unlike
// the same code at Banco do Brasil. The vehicle forms 25 to 27 give no tax panels, since that set
// applies to a tax sub-page only.
std::vector<FormaLancamento> Santander()
{
    // Each tax row carries pSRV but not pREF, as this bank's tax page shows the reference whatever
    // the form. DARF Simples asks for a full date here, where Banco do Brasil asks for month and
    // year.
    return {
        {"01", "Crédito em Conta Corrente", P::CC},
        {"03", "Transferências para outros bancos (DOC, TED CIP e TED STR)", P::CC},
        {"05", "Crédito em Conta Poupança", P::CC},
        {"10", "Ordem de Pagamento/Recibo", P::CC},
        {"11", "Pagamento de Contas e Tributos com Código de Barras", P::CTB},
        {"16", "Tributo - DARF Normal", P::TRIB, false, false, pEXE | pOUT | pSRV, DDMMAAAAq},
        {"17", "Tributo - GPS (Guia da Previdência Social)", P::TRIB, false, false, pEXE | pOUT | pSRV, MMAAAAq},
        {"18", "Tributo - DARF Simples", P::TRIB, false, false, pEXE | pREC | pOUT | pSRV, DDMMAAAAq},
        {"20", "Caixa \"Autenticação\"", P::CC},
        {"22", "Tributo - GARE SP ICMS", P::TRIB, false, false, pEXE | pPAR | pIE | pDIV | pSRV, MMAAAAq},
        {"23", "Tributo - GARE SP DR", P::TRIB, false, false, pEXE | pPAR | pIE | pDIV | pSRV, MMAAAAq},
        {"24", "Tributo - GARE SP ITCMD", P::TRIB, false, false, pEXE | pPAR | pIE | pDIV | pSRV, MMAAAAq},
        {"25", "Tributo - IPVA SP, RS e MG", P::IPVA, false, false},
        {"26", "Tributo - LICENCIAMENTO SP, RS e MG", P::IPVA, false, false},
        {"27", "Tributo - DPVAT SP, RS e MG", P::IPVA, false, false},
        {"30", "Liquidação de Títulos do Próprio Banco", P::LIQ},
        {"31", "Liquidação de Títulos outros Bancos", P::LIQ},
        {"35", "Ordem de Crédito por Teleprocessamento - OCT", P::CC},
    };
}

// A code has a meaning only together with its bank and layout. On this page 02 opens the cheque
// sub-page and 30 the DDA one; on Bradesco's CNAB 240 page the same codes open the credit and the
// boleto sub-pages.
std::vector<FormaLancamento> BradescoPagFor()
{
    // Forms 03, 07 and 08 share one sub-page, and only the caption tells the user which of them is
    // being typed. The "true, true, 0, nullptr" before a caption repeats the defaults, because a
    // positional value cannot be reached without filling those ahead of it.
    return {
        {"01", "Crédito Conta Corrente", P::CC, true, true, 0, nullptr, "Crédito em Conta Corrente"},
        {"02", "Cheque OP - Ordem Pagamento", P::CHQ},
        {"03", "DOC - Documento Ordem de Crédito", P::DOC, true, true, 0, nullptr,
         "DOC - Documento de Ordem de Crédito"},
        {"05", "Crédito Conta Corrente Real Time", P::CC, true, true, 0, nullptr,
         "Crédito em Conta Corrente Real Time"},
        {"07", "TED CIP", P::DOC, true, true, 0, nullptr, "TED CIP"},
        {"08", "TED STR", P::DOC, true, true, 0, nullptr, "TED STR"},
        {"31", "Título de Terceiro (Boleto Bancário)", P::LIQ},
        {"30", "Rastreamento de Titulo (DDA)", P::DDA, true, true, 0, nullptr, "Rastreamento de Titulos (DDA)"},
    };
}

// Sorted as the bank's list shows them; all but four items end with a tab, which the description keeps.
std::vector<FormaLancamento> BradescoCnab240()
{
    // Rows with P::Nenhum can be picked and stored but leave the sub-pages as they were. Among the
    // GARE forms only 22 has a layout; 23 and 24 have none. The tax and vehicle rows that do have
    // one hide the payee's document but keep the name, so they pass "true, false". IPTU, 19, is
    // typed on the boleto sub-page with both payee panels.
    return {
        {"99", "Cadastro de favorecidos \t", P::Nenhum},
        {"04", "Cartão Salário\t", P::CC},
        {"02", "Cheque Pagamento / Administrativo\t", P::CC},
        {"01", "Crédito em Conta Corrente\t", P::CC},
        {"05", "Crédito em Conta Poupança\t", P::CC},
        {"50", "Débito em Conta Corrente\t", P::Nenhum},
        {"71", "Depósito Judicial em Conta Corrente\t", P::Nenhum},
        {"72", "Depósito Judicial em Poupança\t", P::Nenhum},
        {"03", "DOC/TED\t", P::CC},
        {"40", "Extrato de Conta Corrente\t", P::Nenhum},
        {"73", "Extrato de Conta Investimento\t", P::Nenhum},
        {"70", "Extrato para Gestão de Caixa\t", P::Nenhum},
        {"30", "Liquidação de Títulos do Próprio Banco", P::LIQ},
        {"10", "OP à Disposição\t", P::CC},
        {"20", "Pagamento com Autenticação\t", P::Nenhum},
        {"11", "Pagamento de Contas e Tributos com Código de Barras\t", P::CTB},
        {"31", "Pagamento de Títulos de Outros Bancos", P::LIQ},
        {"47", "Pix QR-CODE", P::PIX},
        {"45", "Pix Transferência", P::PIX},
        {"43", "TED - Mesma Titularidade \t", P::CC},
        {"41", "TED - Outra Titularidade \t", P::CC},
        {"44", "TED para Transferência de Conta Investimento\t", P::Nenhum},
        {"16", "Tributo - DARF Normal\t", P::TRIB, true, false, Darf, DDMMAAAA},
        {"18", "Tributo - DARF Simples\t", P::TRIB, true, false, Simples, DDMMAAAA},
        {"21", "Tributo - DARJ\t", P::Nenhum},
        {"27", "Tributo - DPVAT\t", P::IPVA, true, false},
        {"23", "Tributo - GARE-SP DR\t", P::Nenhum},
        {"22", "Tributo - GARE-SP ICMS\t", P::TRIB, true, false, Gare, MMAAAA},
        {"24", "Tributo - GARE-SP ITCMD\t", P::Nenhum},
        {"17", "Tributo - GPS (Guia da Previdência Social)\t", P::TRIB, true, false, Gps, MMAAAA},
        {"19", "Tributo - IPTU - Prefeituras\t", P::LIQ},
        {"25", "Tributo - IPVA\t", P::IPVA, true, false},
        {"26", "Tributo - Licenciamento\t", P::Nenhum},
    };
}

// There is no bar-code sub-page in this bank's entry, so utilities (13), IPTU (19) and GR-PR (28)
// are typed on the boleto one. A form given P::CTB here would find no sub-page.
std::vector<FormaLancamento> Itau()
{
    // Both PIX forms, 45 and 47, open the same sub-page; the row itself says nothing of how a key
    // and a QR code differ. Tax and vehicle rows keep the payee's name and hide the document, as
    // on Bradesco's CNAB 240 page.
    return {
        {"01", "CRÉDITO EM CONTA CORRENTE NO ITAÚ", P::CC},
        {"02", "CHEQUE PAGAMENTO/ADMINISTRATIVO", P::CC},
        {"03", "DOC \"C\"", P::CC},
        {"05", "CRÉDITO EM CONTA POUPANÇA NO ITAÚ", P::CC},
        {"06", "CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", P::CC},
        {"07", "DOC \"D\"", P::CC},
        {"10", "ORDEM DE PAGAMENTO À DISPOSIÇÃO", P::CC},
        {"13", "PAGAMENTO DE CONCESSIONÁRIAS", P::LIQ},
        {"16", "DARF NORMAL", P::TRIB, true, false, Darf, DDMMAAAA},
        {"17", "GPS - GUIA DA PREVIDÊNCIA SOCIAL", P::TRIB, true, false, Gps, MMAAAA},
        {"18", "DARF SIMPLES", P::TRIB, true, false, Simples, DDMMAAAA},
        {"19", "IPTU", P::LIQ},
        {"22", "GARE - SP ICMS", P::TRIB, true, false, Gare, MMAAAA},
        {"25", "IPVA", P::IPVA, true, false},
        {"27", "DPVAT", P::IPVA, true, false},
        {"28", "GR-PR - COM CÓDIGO DE BARRAS", P::LIQ},
        {"30", "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", P::LIQ},
        {"31", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", P::LIQ},
        {"41", "TED - OUTRO TITULAR", P::CC},
        {"43", "TED - MESMO TITULAR", P::CC},
        {"60", "CARTÃO SALÁRIO", P::CC},
        {"45", "PIX TRANSFERÊNCIA", P::PIX},
        {"47", "PIX QR-CODE", P::PIX},
    };
}

// The last row, 19, has its final field false: the list does not offer it, yet a title already
// stored with that code still gets the tax sub-page with the service panel. Removing the row would
// leave such titles without a layout.
std::vector<FormaLancamento> Real()
{
    // To reach that final field, row 19 has to spell out the exercise label and the caption as
    // null. Bills with a bar code, 11, share the boleto sub-page and hide the payee's document.
    return {
        {"01", "Crédito em Conta Corrente", P::CC},
        {"02", "Cheque Pagamento / Administrativo", P::CC},
        {"03", "DOC / TED", P::CC},
        {"10", "Recibo (OP à Disposição)", P::CC},
        {"11", "Pagamento de Contas e Tributos com Código de Barras", P::LIQ, true, false},
        {"16", "Tributo - DARF Normal", P::TRIB, false, false, pEXE | pOUT | pSRV, DDMMAAAAq},
        {"17", "Tributo - GPS (Guia da Previdência Social)", P::TRIB, false, false, pEXE | pOUT | pSRV, MMAAAAq},
        {"18", "Tributo - DARF Simples", P::TRIB, false, false, pEXE | pREC | pOUT | pSRV, DDMMAAAAq},
        {"20", "Pagamento com Autenticação", P::CC},
        {"22", "Tributo - GARE SP ICMS", P::TRIB, false, false, pEXE | pPAR | pIE | pDIV | pSRV, MMAAAAq},
        {"23", "Tributo - GARE SP DR", P::TRIB, false, false, pEXE | pPAR | pIE | pDIV | pSRV, MMAAAAq},
        {"24", "Tributo - GARE SP ITCMD", P::TRIB, false, false, pEXE | pPAR | pIE | pDIV | pSRV, MMAAAAq},
        {"25", "Tributo - IPVA SP", P::IPVA, false, false},
        {"26", "Tributo - Licenciamento SP", P::IPVA, false, false},
        {"27", "Tributo - DPVAT SP", P::IPVA, false, false},
        {"30", "Liquidação de Títulos do Próprio Banco", P::LIQ},
        {"31", "Pagamento de Títulos de Outros Bancos", P::LIQ},
        {"41", "TED - Outra Titularidade", P::CC},
        {"43", "TED - Mesma Titularidade", P::CC},
        {"19", "", P::TRIB, false, false, pSRV, nullptr, nullptr, false},
    };
}

// The item the user picks, and the caption the sub-page then takes.
std::vector<FormaLancamento> Hsbc()
{
    // Item and caption may differ: form 01 is picked as "Crédito Conta Corrente" and titles its
    // sub-page "Crédito em Conta Corrente". Federal taxes, 34, open the credit sub-page because
    // this bank has no tax one, so they carry no tax panels.
    return {
        {"01", "Crédito Conta Corrente", P::CC, true, true, 0, nullptr, "Crédito em Conta Corrente"},
        {"02", "Crédito Administrativo", P::CC, true, true, 0, nullptr, "Crédito Administrativo"},
        {"03", "DOC - Documento de Crédito", P::CC, true, true, 0, nullptr, "DOC - Documento de Ordem de Crédito"},
        {"05", "Crédito em Conta Poupança", P::CC, true, true, 0, nullptr, "Crédito em Conta Poupança"},
        {"07", "Emissão de Cheque Salário", P::CC, true, true, 0, nullptr, "Emissão de Cheque Salário"},
        {"34", "Arrecadação de Tributos Federais", P::CC, true, true, 0, nullptr, "Arrecadação de Tributos Federeais"},
        {"30", "Liquidação de Títulos em Carteira de Cobrança no HSBC", P::LIQ, true, true, 0, nullptr,
         "Liquidação de Títulos em Carteira de Cobrança no HSBC"},
        {"31", "Liquidação de Títulos em Carteira em outros Bancos", P::LIQ, true, true, 0, nullptr,
         "Liquidação de Títulos em Carteira de Cobrança em outros Bancos"},
    };
}

// Codes 05, 06 and 07 are taxes at this bank, while 05 is a savings credit at several others. Code
// that tests a form must therefore test the bank first.
std::vector<FormaLancamento> Unibanco()
{
    // The exercise is typed year first here, so these rows word their own labels instead of using
    // the shared ones. GPS is the only form in all the tables with pTDOC, the document-type panel.
    return {
        {"01", "Crédito em Conta Corrente de Outros Bancos (DOC / TED)", P::CC},
        {"02", "Crédito em Conta Corrente do Unibanco", P::CC},
        {"03", "OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", P::CC},
        {"04", "Ordem Pagamento/Cheque Administrativo", P::CC},
        {"30", "Liquidação de Títulos do Próprio Banco", P::LIQ},
        {"31", "Pagamento de Títulos de Outros Bancos", P::LIQ},
        {"05", "Tributo - DARF Simples", P::TRIB, true, false, pEXE | pREC | pOUT | pSRV, "Exercício (AAAAMMDD)"},
        {"06", "Tributo - DARF Normal", P::TRIB, true, false, pEXE | pOUT | pSRV, "Exercício (AAAAMMDD)"},
        {"07", "Tributo - GPS (Guia da Previdência Social)", P::TRIB, true, false, pEXE | pOUT | pSRV | pTDOC,
         "Exercício (AAAAMM)"},
    };
}

// The codes are text of three characters with a leading zero. Turned into a number and back, "071"
// would become "71" and match no row.
std::vector<FormaLancamento> Citibank()
{
    // No row goes past the role, so both payee panels show for each form. Only 081 is a boleto;
    // the other four are credits.
    return {
        {"071", "DOC COMPE", P::CC},
        {"072", "Transf. de fundos de uma conta Citibank para outra conta Citibank", P::CC},
        {"073", "Cheque administrativo", P::CC},
        {"081", "Pagamento de título bancário (Ficha de Compensação)", P::LIQ},
        {"083", "TED (novo)", P::CC},
    };
}

} // namespace

// A form's role must be among its bank's sub-pages, or be P::Nenhum, since looking up a role that
// the bank lacks yields null. Adding a form with a new role therefore means adding the sub-page to
// the bank's entry as well.
const std::vector<BancoPagina>& BancosPagina()
{
    // Built once, on the first call, and constant from then on. Bank 237 has two entries, told
    // apart by their layout. Banks 41, 637, 756 and 422 pass an empty form list and end with true,
    // which marks their forms as coming from the database. The entries are not sorted by bank
    // number, so a search may not rely on that.
    static const std::vector<BancoPagina> bancos{
        {1,
         "",
         "TabBrasil",
         "Banco do Brasil",
         {{P::CC, "TabCreditoCCBB"}, {P::LIQ, "TabDupBancariaBB"}, {P::TRIB, "TabTributoBB"}},
         Brasil()},
        {33,
         "",
         "TabSantander",
         "Santander",
         {{P::CC, "TabCreditoCCSantander"},
          {P::LIQ, "TabDupBancariaSantander"},
          {P::TRIB, "TabTributoSantander"},
          {P::IPVA, "TabIpvaSantander"},
          {P::CTB, "TabContasTributosComCodigoBarrasSantander"}},
         Santander()},
        {41,
         "",
         "tabBanrisul",
         "Banrisul",
         {{P::CC, "tabBanrisulContaCorrente"},
          {P::LIQ, "tabBanrisulTT"},
          {P::CTB, "tabBanrisulContasTributosComCodigoBarras"},
          {P::TRIB, "tabBanrisulTributo"}},
         {},
         true},
        {237,
         "",
         "TabBradesco",
         "Bradesco",
         {{P::CC, "TabSheet_cc"},
          {P::DOC, "TabSheet_doc"},
          {P::LIQ, "TabSheet_terceiro"},
          {P::CHQ, "TabSheet_ChequeOp"},
          {P::DDA, "TabDDA"}},
         BradescoPagFor()},
        {237,
         "CNAB 240",
         "TabBradescoCNAB240",
         "Bradesco",
         {{P::CC, "TabCreditoCCBradesco"},
          {P::LIQ, "TabDupBancariaBradesco"},
          {P::TRIB, "TabTributoBradesco"},
          {P::IPVA, "TabIpvaBradeco"},
          {P::CTB, "TabContasTributosComCodigoBarras"},
          {P::PIX, "TabPix"}},
         BradescoCnab240()},
        {341,
         "",
         "TabItau",
         "Itaú",
         {{P::CC, "TabCreditoCCItau"},
          {P::LIQ, "TabDupBancariaItau"},
          {P::TRIB, "TabTributoItau"},
          {P::IPVA, "TabIpvaItau"},
          {P::PIX, "tbPIX"}},
         Itau()},
        {356,
         "",
         "TabReal",
         "Banco Real",
         {{P::CC, "TabCreditoCCReal"},
          {P::LIQ, "TabDupBancariaReal"},
          {P::TRIB, "TabTributoReal"},
          {P::IPVA, "TabIpvaReal"}},
         Real()},
        {399, "", "TabHSBC", "HSBC", {{P::CC, "TabSheet1"}, {P::LIQ, "TabSheet2"}}, Hsbc()},
        {409,
         "",
         "TabUnibanco",
         "Unibanco",
         {{P::CC, "TabCreditoCCUnb"}, {P::LIQ, "TabDupBancariaUnb"}, {P::TRIB, "TabTributoUnb"}},
         Unibanco()},
        {745, "", "TabCitibank", "CitiBank", {{P::CC, "TabCreditoCCCtb"}, {P::LIQ, "TabDupBancariaCtb"}}, Citibank()},
        {637,
         "",
         "tabSofisa",
         "Sofisa",
         {{P::CC, "tabSofisaContaCorrente"},
          {P::LIQ, "tabSofisaTT"},
          {P::CTB, "tabSofisaContasTributosComCodigoBarras"},
          {P::TRIB, "tabSofisaTributo"},
          {P::PIX, "tabSofisaPIX"}},
         {},
         true},
        {756,
         "",
         "TbSSicoob",
         "SICOOB",
         {{P::CC, "TbSCreditoCCSicoob"},
          {P::LIQ, "TbSDupBancariaSicoob"},
          {P::CTB, "TbSContasTributosComCodigoBarrasSicoob"},
          {P::TRIB, "TbSTributoSicoob"}},
         {},
         true},
        {422, "", "tabSafra", "Safra", {{P::CC, "tabSafraContaCorrente"}, {P::LIQ, "tabSafraTitulo"}}, {}, true},
    };
    // Returned by reference: PaginaBanco keeps a reference to its entry and PaginaDoBanco hands
    // out pointers into this vector. A copy would leave both dangling once it was destroyed.
    return bancos;
}

// The layout matters for bank 237 only; for any other bank it is ignored. The match is exact,
// capitals and space included, so any other text, or none, selects the PAGFOR page.
const BancoPagina* PaginaDoBanco(int banco, const QString& leiaute_pagfor)
{
    // For 237 the two sides of the comparison must agree: the layout asked for is "CNAB 240", and
    // the entry has a layout of its own. With "CNAB 240" the first 237 entry gives true against
    // false and is passed over, and the second gives true on both sides. At most one entry can
    // match, so their order does not affect the result.
    for (const BancoPagina& pagina : BancosPagina())
        if (pagina.banco == banco && (banco != 237 || (leiaute_pagfor == "CNAB 240") == (*pagina.leiaute != 0)))
            return &pagina;
    // Reached by a bank number that has no entry, such as 0; bank 237 always matches one of its
    // two. The caller has to test for null before using the page.
    return nullptr;
}

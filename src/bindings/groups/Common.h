// The groups that are the same in NF-e and CT-e, in every layout: the signature, the bill and the free fields.
#pragma once

#include "bindings/Members.h"

namespace common_groups {

struct TXMLCanonicalizationMethod : TXMLNode {
    XML_ATTRIBUTE(Algorithm);
};

struct TXMLSignatureMethod : TXMLNode {
    XML_ATTRIBUTE(Algorithm);
};

struct TXMLDigestMethod : TXMLNode {
    XML_ATTRIBUTE(Algorithm);
};

struct TXMLTransformType : TXMLTextList {
    TXMLTransformType(const TXMLNode& node = {}) : TXMLTextList(node.Items("XPath")) {}

    XML_ATTRIBUTE(Algorithm);
    QString Get_XPath(int index) const { return Get_Item(index); }
};

struct TXMLTransformsType : TXMLItemList<TXMLTransformType> {
    TXMLTransformsType(const TXMLNode& node = {}) : TXMLItemList(node.Items("Transform")) {}

    TXMLTransformType Get_Transform(int index) const { return Get_Item(index); }
};

struct TXMLReferenceType : TXMLNode {
    XML_ATTRIBUTE(Id, URI, Type);
    XML_CHILD(Transforms, TXMLTransformsType);
    XML_CHILD(DigestMethod, TXMLDigestMethod);
    XML_TEXT(DigestValue);
};

struct TXMLSignedInfoType : TXMLNode {
    XML_ATTRIBUTE(Id);
    XML_CHILDREN(CanonicalizationMethod, SignatureMethod);
    XML_CHILD(Reference, TXMLReferenceType);
};

/// The value is the element's own `Text()`.
struct TXMLSignatureValueType : TXMLNode {
    XML_ATTRIBUTE(Id);
};

struct TXMLX509DataType : TXMLNode {
    XML_TEXT(X509Certificate);
};

struct TXMLKeyInfoType : TXMLNode {
    XML_ATTRIBUTE(Id);
    XML_CHILD(X509Data, TXMLX509DataType);
};

struct TXMLSignatureType : TXMLNode {
    XML_ATTRIBUTE(Id);
    XML_CHILD(SignedInfo, TXMLSignedInfoType);
    XML_CHILD(SignatureValue, TXMLSignatureValueType);
    XML_CHILD(KeyInfo, TXMLKeyInfoType);
};

/// A document or a protocol.
struct SignedGroup : TXMLNode {
    TXMLSignatureType Get_Signature() const { return {SignatureChild()}; }
};

/// The authority's answer, but for the access key, which each kind of document names in its own way.
struct ProtocolData : TXMLNode {
    XML_ATTRIBUTE(Id);
    XML_TEXT(tpAmb, verAplic, dhRecbto, nProt, digVal, cStat, xMotivo);
};

struct TXMLAutXML : TXMLNode {
    XML_TEXT(CNPJ, CPF);
};

struct TXMLFat : TXMLNode {
    XML_TEXT(nFat, vOrig, vDesc, vLiq);
};

struct TXMLDup : TXMLNode {
    XML_TEXT(nDup, dVenc, vDup);
};
using TXMLDupList = TXMLItemList<TXMLDup>;

struct TXMLObsCont : TXMLNode {
    XML_ATTRIBUTE(xCampo);
    XML_TEXT(xTexto);
};

struct TXMLObsFisco : TXMLNode {
    XML_ATTRIBUTE(xCampo);
    XML_TEXT(xTexto);
};

} // namespace common_groups

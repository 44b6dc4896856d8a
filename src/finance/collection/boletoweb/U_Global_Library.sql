-- name: SetEmpresa
BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:EMPRESA); END;

-- name: Usuario
select user "USER" from dual

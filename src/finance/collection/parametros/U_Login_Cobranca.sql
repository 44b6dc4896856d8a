-- name: VerificaRoleUsuario
SELECT U.NAME
  FROM SYS.USER$ U
 WHERE U.NAME = :USUARIO
   AND EXISTS (SELECT 1
                 FROM SYS.SYSAUTH$ A
                WHERE A.GRANTEE# = U.USER#
                  AND A.PRIVILEGE# = (SELECT R.USER# FROM SYS.USER$ R WHERE R.NAME = :ROLE))

-- The version of the scripts in this bundle. The update server names the newest one; a bundle with a
-- higher number replaces this one in the cache.
return {scripts = 1}

# Build settings of the program. They are written into a generated header
# (QuillnestSettings.h) so that no key, address or version stands as a
# literal in the sources; override any of them with -D<NAME>=<value>.

set(QN_STAGING "DEPLOYMENT" CACHE STRING
    "Build mode: DEPLOYMENT opens the project database and the system dictionary with the key")
set(QN_VERSION "02.03.2023" CACHE STRING "Short version text of the build: its release date, day.month.year")
set(QN_NON_RELEASE_VERSION "40" CACHE STRING "Non-release number of the build")
set(QN_CIPHER_KEY "Kq7#vT2m!Xr9pL4z" CACHE STRING "Key of the string cipher: 16 printable ASCII characters")
set(QN_DB_KEY_ENCIPHERED "156223111151200134169197154141190155" CACHE STRING
    "The database key, enciphered with the string cipher: 36 decimal digits")
set(QN_SUPPORT_CONTACT "support@quillnest.app" CACHE STRING "Address named when the project database cannot be installed")
set(QN_HOME_PAGE "https://quillnest.app" CACHE STRING "The maker's home page, linked from the footer of every report")
set(QN_PICTURE_HOST "quillnest.app" CACHE STRING
    "Host of the maker's web server that serves the archetype pictures of the avatar tool (over https)")
set(QN_SUPPORT_UPDATE "update@quillnest.app" CACHE STRING "Address named when the project database cannot be updated")
set(QN_UPDATE_HOST "quillnest.app" CACHE STRING
    "Host of the maker's web server that serves the version page and the download page (over https)")
set(QN_CONNECTIVITY_CHECK_URL "http://example.com/" CACHE STRING
    "Plain-HTTP home page of a large public web site, asked with HEAD to tell whether the internet can be reached")

# The version check asks this page which release is the newest; the notice
# of a newer one offers the download page.
set(QN_VERSION_PAGE_URL "https://${QN_UPDATE_HOST}/quillnest/version.php")
set(QN_DOWNLOAD_PAGE_URL "https://${QN_UPDATE_HOST}/quillnest/index.php")
# The explanation panel shows an archetype's picture from this folder; the
# picture's name follows the folder's address.
set(QN_ARCHETYPE_PICTURE_FOLDER "https://${QN_PICTURE_HOST}/quillnest/pictures/")

# The source links of the genre pages and of the genre summary: the pages on
# the time, structure, style and reality genres and the overview of the
# genres, each with its link text, and the link text of the content-genre
# page, whose target is the genre's own address (ContentGenre.url). Shown,
# never fetched; the viewers open them in the browser.
set(QN_GENRE_TIME_SOURCE_URL "${QN_HOME_PAGE}/genres/time" CACHE STRING "Source link of the time genre page")
set(QN_GENRE_TIME_SOURCE_TEXT "Quillnest" CACHE STRING "Text of the source link of the time genre page")
set(QN_GENRE_STRUCTURE_SOURCE_URL "${QN_HOME_PAGE}/genres/structure" CACHE STRING
    "Source link of the structure genre page")
set(QN_GENRE_STRUCTURE_SOURCE_TEXT "Quillnest" CACHE STRING "Text of the source link of the structure genre page")
set(QN_GENRE_STYLE_SOURCE_URL "${QN_HOME_PAGE}/genres/style" CACHE STRING "Source link of the style genre page")
set(QN_GENRE_STYLE_SOURCE_TEXT "Quillnest" CACHE STRING "Text of the source link of the style genre page")
set(QN_GENRE_REALITY_SOURCE_URL "${QN_HOME_PAGE}/genres/reality" CACHE STRING
    "Source link of the reality genre page")
set(QN_GENRE_REALITY_SOURCE_TEXT "Quillnest" CACHE STRING "Text of the source link of the reality genre page")
set(QN_GENRE_OVERVIEW_SOURCE_URL "${QN_HOME_PAGE}/genres" CACHE STRING
    "Source link of the genre summary: the overview of the genres of writing")
set(QN_GENRE_OVERVIEW_SOURCE_TEXT "Quillnest" CACHE STRING "Text of the source link of the genre summary")
set(QN_GENRE_CONTENT_SOURCE_TEXT "Quillnest" CACHE STRING "Text of the source link of the content genre page")

string(LENGTH "${QN_CIPHER_KEY}" _qn_key_length)
if(NOT _qn_key_length EQUAL 16)
  message(FATAL_ERROR "QN_CIPHER_KEY must be 16 characters long")
endif()
if(NOT QN_DB_KEY_ENCIPHERED MATCHES "^[0-9]+$")
  message(FATAL_ERROR "QN_DB_KEY_ENCIPHERED must be decimal digits")
endif()

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AssetCheck</name>
    <message>
        <source>not a picture that can be read</source>
        <translation>pas une image lisible</translation>
    </message>
    <message>
        <source>not a usable part file: %1</source>
        <extracomment>%1 is why, such as: line 2: the mass &quot;16,5 t&quot; has a comma</extracomment>
        <translation>pas un fichier de composant utilisable : %1</translation>
    </message>
    <message numerus="yes">
        <source>All %n pictures and part files were found and read.</source>
        <translation>
            <numerusform>Le seul fichier (%n image ou fichier de composant) a été trouvé et lu.</numerusform>
            <numerusform>Les %n images et fichiers de composant ont tous été trouvés et lus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files are missing or broken.</source>
        <extracomment>%1 is how many files are missing or broken, %n how many were checked.</extracomment>
        <translation>
            <numerusform>%1 fichier sur %n est absent ou abîmé.</numerusform>
            <numerusform>%1 fichiers sur %n sont absents ou abîmés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Callouts</name>
    <message>
        <source>No lift-off: thrust too low</source>
        <translation>Pas de décollage : poussée trop faible</translation>
    </message>
    <message>
        <source>Engine cut-off: out of fuel</source>
        <translation>Arrêt des moteurs : plus de carburant</translation>
    </message>
    <message>
        <source>Booster separation: on the way to orbit</source>
        <translation>Séparation des boosters : en route vers l&apos;orbite</translation>
    </message>
    <message>
        <source>Mission lost: the rocket fell back</source>
        <translation>Mission perdue : la fusée est retombée</translation>
    </message>
    <message>
        <source>Ready for launch. Hold space to climb</source>
        <translation>Prêt au lancement. Maintiens Espace pour monter</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Montée</translation>
    </message>
    <message>
        <source>Orbit. Bring the tone to the reference tone and hold it there</source>
        <translation>Orbite. Amène le son sur le son de référence et garde-le là</translation>
    </message>
    <message>
        <source>Orbit captured</source>
        <translation>Orbite verrouillée</translation>
    </message>
    <message>
        <source>Orbit lost</source>
        <translation>Orbite perdue</translation>
    </message>
    <message>
        <source>Landing. Space brakes, left and right steer</source>
        <translation>Alunissage. Espace freine, gauche et droite pour diriger</translation>
    </message>
    <message>
        <source>Auto landing</source>
        <translation>Alunissage automatique</translation>
    </message>
    <message>
        <source>Manual landing</source>
        <translation>Alunissage manuel</translation>
    </message>
    <message>
        <source>Crash. Mission lost</source>
        <translation>Écrasement. Mission perdue</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>No flight</source>
        <translation>Pas de vol</translation>
    </message>
    <message>
        <source>%1 feet</source>
        <translation>%1 pieds</translation>
    </message>
    <message>
        <source>%1 metres, down %2</source>
        <translation>%1 mètres, descente %2</translation>
    </message>
    <message>
        <source>Touchdown, down %1, %2 metres from the pad</source>
        <translation>Contact avec le sol, descente %1, à %2 mètres de la zone d&apos;alunissage</translation>
    </message>
    <message>
        <source>Countdown, %1</source>
        <translation>Compte à rebours, %1</translation>
    </message>
    <message>
        <source>Altitude %1 feet, speed %2 metres per second, fuel %3 gallons</source>
        <translation>Altitude %1 pieds, vitesse %2 mètres par seconde, carburant %3 gallons</translation>
    </message>
    <message>
        <source>Ready for launch, fuel %1 percent</source>
        <translation>Prêt au lancement, carburant %1 pour cent</translation>
    </message>
    <message>
        <source>Ascent, %1 percent of the way to orbit, tilt %2 degrees, fuel %3 percent</source>
        <translation>Montée, %1 pour cent du chemin vers l&apos;orbite, inclinaison %2 degrés, carburant %3 pour cent</translation>
    </message>
    <message>
        <source>Orbit %1 kilometres, climbing %2 metres per second, held %3 seconds, fuel %4 percent</source>
        <translation>Orbite %1 kilomètres, monte de %2 mètres par seconde, tenue %3 secondes, carburant %4 pour cent</translation>
    </message>
    <message>
        <source>Orbit %1 kilometres, sinking %2 metres per second, held %3 seconds, fuel %4 percent</source>
        <translation>Orbite %1 kilomètres, descend de %2 mètres par seconde, tenue %3 secondes, carburant %4 pour cent</translation>
    </message>
    <message>
        <source>Height %1 metres, down %2, %3 metres right of the pad, fuel %4 percent</source>
        <translation>Hauteur %1 mètres, descente %2, %3 mètres à droite de la zone, carburant %4 pour cent</translation>
    </message>
    <message>
        <source>Height %1 metres, down %2, %3 metres left of the pad, fuel %4 percent</source>
        <translation>Hauteur %1 mètres, descente %2, %3 mètres à gauche de la zone, carburant %4 pour cent</translation>
    </message>
    <message>
        <source>Mission lost. R flies again</source>
        <translation>Mission perdue. R pour voler à nouveau</translation>
    </message>
    <message>
        <source>Mission complete. R flies again</source>
        <translation>Mission réussie. R pour voler à nouveau</translation>
    </message>
    <message>
        <source>Lift-off</source>
        <translation>Décollage</translation>
    </message>
</context>
<context>
    <name>ClassPlots</name>
    <message>
        <source>No results yet.</source>
        <translation>Pas encore de résultats.</translation>
    </message>
    <message>
        <source>Grades per mission</source>
        <translation>Mentions par mission</translation>
    </message>
    <message>
        <source>Design score against final score</source>
        <translation>Score de conception et score final</translation>
    </message>
    <message>
        <source>design score (dot size: how many teams)</source>
        <translation>score de conception (taille du point : nombre d&apos;équipes)</translation>
    </message>
    <message>
        <source>%1: %2 flown, %3 landed, mean score %4</source>
        <extracomment>A design&apos;s bar: %1 is the design&apos;s name, %2 how often it flew, %3 how often it landed, %4 its mean final score.</extracomment>
        <translation>%1 : %2 vols, %3 alunissages, score moyen %4</translation>
    </message>
    <message>
        <source>Most flown designs</source>
        <translation>Conceptions les plus pilotées</translation>
    </message>
    <message>
        <source>%1: %2 A, %3 B, %4 C, %5 D.</source>
        <extracomment>A mission&apos;s grades: %1 is the mission, %2 to %5 how many teams got each grade.</extracomment>
        <translation>%1 : %2 A, %3 B, %4 C, %5 D.</translation>
    </message>
    <message numerus="yes">
        <source>%1 results.</source>
        <extracomment>%1 is how many results, written with the class&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>%1 résultat.</numerusform>
            <numerusform>%1 résultats.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Most flown: %1 (%2 times).</source>
        <extracomment>%1 is a design, %2 how many times it flew.</extracomment>
        <translation>
            <numerusform>La plus pilotée : %1 (%2 fois).</numerusform>
            <numerusform>La plus pilotée : %1 (%2 fois).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassResultsCli</name>
    <message>
        <source>orbivane: skipped %1: %2</source>
        <extracomment>%1 is a file of the results folder, %2 why it was not read. Keep orbivane.</extracomment>
        <translation>orbivane : %1 ignoré : %2</translation>
    </message>
    <message>
        <source>orbivane: cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason. Keep orbivane.</extracomment>
        <translation>orbivane : impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n results to %1.</source>
        <extracomment>%n is how many results, %1 the file written.</extracomment>
        <translation>
            <numerusform>%n résultat écrit dans %1.</numerusform>
            <numerusform>%n résultats écrits dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n results to %1; some files were skipped (see above).</source>
        <translation>
            <numerusform>%n résultat écrit dans %1 ; certains fichiers ont été ignorés (voir plus haut).</numerusform>
            <numerusform>%n résultats écrits dans %1 ; certains fichiers ont été ignorés (voir plus haut).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 (see &apos;%2&apos;)</source>
        <extracomment>A wrong command line: %1 says what is wrong, %2 is the command that shows the help.</extracomment>
        <translation>%1 (voir &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>start the game without sound, whatever the settings say</source>
        <translation>lance le jeu sans son, quels que soient les réglages</translation>
    </message>
    <message>
        <source>start the game with audio guidance: the flights&apos; tones and
spoken callouts (Ctrl+M turns all sound on and off)</source>
        <extracomment>Ctrl+M is a key.</extracomment>
        <translation>lance le jeu avec le guidage audio : les sons du vol et les
annonces parlées (Ctrl+M coupe et remet tout le son)</translation>
    </message>
    <message>
        <source>speak the language CODE (such as de or pt_BR) instead of the
one the system&apos;s settings ask for</source>
        <extracomment>CODE stands for a language code; keep &quot;de&quot; and &quot;pt_BR&quot;.</extracomment>
        <translation>parle la langue CODE (par exemple de ou pt_BR) au lieu de
celle que demandent les réglages du système</translation>
    </message>
    <message>
        <source>check that every picture and part file is found and can be
read; print one line for each file that cannot, then exit</source>
        <translation>vérifie que chaque image et chaque fichier de composant
est trouvé et lisible ; écrit une ligne par fichier en
défaut, puis quitte</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>affiche la version et quitte</translation>
    </message>
    <message>
        <source>start the game with DIR as the class results folder
(instead of the folder the settings give, if any)</source>
        <extracomment>DIR stands for a folder.</extracomment>
        <translation>lance le jeu avec DIR comme dossier des résultats de la
classe (au lieu du dossier des réglages, s&apos;il existe)</translation>
    </message>
    <message>
        <source>start the game with NAME as the team name</source>
        <extracomment>NAME stands for the team&apos;s name.</extracomment>
        <translation>lance le jeu avec NAME comme nom d&apos;équipe</translation>
    </message>
    <message>
        <source>show the class results saved in DIR</source>
        <translation>affiche les résultats de la classe enregistrés dans DIR</translation>
    </message>
    <message>
        <source>write the results saved in DIR to FILE.csv and exit</source>
        <extracomment>DIR stands for a folder, FILE.csv for the file written.</extracomment>
        <translation>écrit les résultats enregistrés dans DIR dans
FILE.csv et quitte</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is what was typed, as a terminal can show it.</extracomment>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 needs two values</source>
        <translation>%1 demande deux valeurs</translation>
    </message>
    <message>
        <source>%1 needs a language code</source>
        <translation>%1 demande un code de langue</translation>
    </message>
    <message>
        <source>%1 does not go with the options before it</source>
        <translation>%1 ne va pas avec les options placées avant</translation>
    </message>
    <message>
        <source>%1 needs a name</source>
        <translation>%1 demande un nom</translation>
    </message>
    <message>
        <source>Usage: orbivane [OPTION]
Design a Moon rocket, launch it and land it on the Moon.
Without an option the game starts.</source>
        <extracomment>The help&apos;s opening lines. Keep &quot;orbivane&quot;; no line longer than 80 characters.</extracomment>
        <translation>Utilisation : orbivane [OPTION]
Conçois une fusée lunaire, lance-la et pose-la sur la Lune.
Sans option, le jeu démarre.</translation>
    </message>
    <message>
        <source>Class results (see the README&apos;s &quot;For teachers&quot;):</source>
        <extracomment>Keep the quoted title: it is the README&apos;s own.</extracomment>
        <translation>Résultats de la classe (voir &quot;For teachers&quot; dans le README) :</translation>
    </message>
    <message>
        <source>Exit status: 0 when all is well; 1 when --check finds a missing or broken file,
when --export-results cannot read DIR or write FILE.csv, when the output cannot be
written, or without a graphical display; 2 for a wrong option.</source>
        <extracomment>The help&apos;s last lines. Keep the options as they are; no line longer than 80 characters.</extracomment>
        <translation>Code de sortie : 0 si tout va bien ; 1 si --check trouve un fichier absent
ou abîmé, si --export-results ne peut pas lire DIR ou écrire FILE.csv, si
la sortie ne peut pas être écrite ou sans affichage graphique ; 2 pour une
mauvaise option.</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;; the game speaks %2</source>
        <extracomment>%1 is the code asked for, %2 the list of codes the game has, such as: en, de, fr</extracomment>
        <translation>langue inconnue &apos;%1&apos; ; le jeu parle %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>autre chose qu&apos;un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>un fichier qui ne peut pas être lu</translation>
    </message>
    <message>
        <source>a link that loops back on itself</source>
        <translation>un lien qui renvoie à lui-même</translation>
    </message>
    <message>
        <source>a link to a file, which is missing</source>
        <translation>un lien vers un fichier qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>a link to %1, which is missing</source>
        <extracomment>%1 is the path the link points to.</extracomment>
        <translation>un lien vers %1, qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>not readable (%1)</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>illisible (%1)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
</context>
<context>
    <name>Landing</name>
    <message>
        <source>%1 m/s down, the limit is %2 m/s</source>
        <extracomment>m/s is metres per second.</extracomment>
        <translation>%1 m/s vers le bas, la limite est de %2 m/s</translation>
    </message>
    <message>
        <source>%1 m/s sideways, the limit is %2 m/s</source>
        <translation>%1 m/s de côté, la limite est de %2 m/s</translation>
    </message>
    <message>
        <source>%1 m from the pad, the limit is %2 m</source>
        <extracomment>m is metres.</extracomment>
        <translation>%1 m de la zone d&apos;alunissage, la limite est de %2 m</translation>
    </message>
</context>
<context>
    <name>LaunchFlight</name>
    <message>
        <source>The rocket&apos;s launch mass must be above 0 kg.</source>
        <translation>La masse de la fusée au lancement doit être supérieure à 0 kg.</translation>
    </message>
    <message>
        <source>The rocket&apos;s launch mass must be at most a billion tonnes.</source>
        <translation>La masse de la fusée au lancement doit être d&apos;un milliard de tonnes au plus.</translation>
    </message>
    <message>
        <source>The rocket&apos;s thrust must be at least 0 N and at most a million times its weight.</source>
        <translation>La poussée de la fusée doit être d&apos;au moins 0 N et d&apos;au plus un million de fois son poids.</translation>
    </message>
    <message>
        <source>The rocket&apos;s fuel tank and fuel consumption rate must not be below 0.</source>
        <translation>Le réservoir et le débit de carburant de la fusée ne doivent pas être inférieurs à 0.</translation>
    </message>
</context>
<context>
    <name>LaunchPresenter</name>
    <message>
        <source>ready</source>
        <extracomment>The launch&apos;s state, after &quot;Flight:&quot;.</extracomment>
        <translation>prêt</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The launch&apos;s state, after &quot;Flight:&quot;.</extracomment>
        <translation>en pause</translation>
    </message>
    <message>
        <source>ascending</source>
        <extracomment>The launch&apos;s state, after &quot;Flight:&quot;.</extracomment>
        <translation>en montée</translation>
    </message>
    <message>
        <source>No liftoff: thrust too low</source>
        <translation>Pas de décollage : poussée trop faible</translation>
    </message>
    <message>
        <source>Engine cut-off: out of fuel</source>
        <translation>Arrêt des moteurs : plus de carburant</translation>
    </message>
    <message>
        <source>MISSION LOST: the rocket fell back</source>
        <translation>MISSION PERDUE : la fusée est retombée</translation>
    </message>
    <message>
        <source>Booster separation: on the way to orbit</source>
        <translation>Séparation des boosters : en route vers l&apos;orbite</translation>
    </message>
    <message>
        <source>, countdown %1</source>
        <extracomment>Part of the launch scene&apos;s description for screen readers; %1 is the seconds left or &quot;LIFTOFF!&quot;.</extracomment>
        <translation>, compte à rebours %1</translation>
    </message>
    <message>
        <source>, fast-forward x%1</source>
        <extracomment>Part of the launch scene&apos;s description for screen readers; %1 is how many times faster.</extracomment>
        <translation>, accéléré x%1</translation>
    </message>
    <message>
        <source>not loaded</source>
        <extracomment>The fuel in the launch scene&apos;s description for screen readers.</extracomment>
        <translation>pas chargé</translation>
    </message>
    <message>
        <source>%1 gal</source>
        <extracomment>The fuel in the launch scene&apos;s description for screen readers; gal is US gallons.</extracomment>
        <translation>%1 gal</translation>
    </message>
    <message>
        <source>Distance up: %1 ft</source>
        <extracomment>A reading in the launch panel; %1 is the altitude in feet (ft). Keep it short.</extracomment>
        <translation>Altitude : %1 ft</translation>
    </message>
    <message>
        <source>Speed: %1 m/s</source>
        <extracomment>A reading in the launch panel; %1 is the speed in metres per second. Keep it short.</extracomment>
        <translation>Vitesse : %1 m/s</translation>
    </message>
    <message>
        <source>Net accel: %1 m/s^2</source>
        <extracomment>A reading in the launch panel: the acceleration that thrust minus weight gives, in m/s². Keep it short.</extracomment>
        <translation>Accél. nette : %1 m/s^2</translation>
    </message>
    <message>
        <source>Mass %1 t  |  Thrust %2 kN  |  Weight %3 kN  |  T/W %4  |  Boosters separate at %5 ft</source>
        <extracomment>The launch panel&apos;s help line, one line of about 100 characters: %1 mass in tonnes, %2 thrust and %3 weight in kilonewtons, %4 thrust-to-weight, %5 the booster separation altitude in feet.</extracomment>
        <translation>Masse %1 t  |  Poussée %2 kN  |  Poids %3 kN  |  P/P %4  |  Séparation des boosters à %5 ft</translation>
    </message>
    <message>
        <source>Fuel: not loaded</source>
        <extracomment>Over the fuel gauge, at most as wide as the gauge (about 30 characters).</extracomment>
        <translation>Carburant : pas chargé</translation>
    </message>
    <message>
        <source>Fuel: %1 / %2 US gal</source>
        <extracomment>Over the fuel gauge, at most as wide as the gauge: %1 gallons left of %2 (US gallons).</extracomment>
        <translation>Carburant : %1 / %2 US gal</translation>
    </message>
    <message>
        <source>Thrust must exceed rocket weight (mass x 9.81 N) to lift off. No drag model.</source>
        <extracomment>The launch panel&apos;s help line before a design is loaded, one line of about 100 characters.</extracomment>
        <translation>Pour décoller, la poussée doit dépasser le poids de la fusée (masse x 9,81 N). Sans frottement de l&apos;air.</translation>
    </message>
    <message>
        <source>Flight: %1</source>
        <extracomment>The launch&apos;s status beside the title; %1 is ready, paused or ascending.</extracomment>
        <translation>Vol : %1</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Reset&apos;s and Back&apos;s.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Reset&apos;s and Back&apos;s.</extracomment>
        <translation>R&amp;eprendre</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Reset&apos;s and Back&apos;s.</extracomment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>LIFTOFF!</source>
        <extracomment>Large, in the middle of the launch scene, when the countdown reaches zero; keep it short.</extracomment>
        <translation>DÉCOLLAGE !</translation>
    </message>
    <message>
        <source>Flight status: %1%2, altitude %3 ft, speed %4 m/s, fuel %5%6</source>
        <extracomment>The launch scene described for screen readers: %1 the state, %2 the countdown part or nothing, %3 the altitude in feet, %4 the speed, %5 the fuel, %6 the fast-forward part or nothing.</extracomment>
        <translation>État du vol : %1%2, altitude %3 ft, vitesse %4 m/s, carburant %5%6</translation>
    </message>
</context>
<context>
    <name>MissionCatalogue</name>
    <message>
        <source>Lunar Science Orbiter</source>
        <translation>Orbiteur scientifique lunaire</translation>
    </message>
    <message>
        <source>Low lunar orbit</source>
        <translation>Orbite lunaire basse</translation>
    </message>
    <message>
        <source>Map the Moon&apos;s surface and search for water ice from a low polar orbit. The orbiter is heavy, and the long trip needs a big fuel tank.</source>
        <translation>Cartographie la surface de la Lune et cherche de la glace d&apos;eau depuis une orbite polaire basse. L&apos;orbiteur est lourd, et le long voyage demande un grand réservoir.</translation>
    </message>
    <message>
        <source>NASA Lunar Reconnaissance Orbiter (LRO), launched 2009, still mapping the Moon.</source>
        <translation>Lunar Reconnaissance Orbiter (LRO) de la NASA, lancé en 2009, cartographie encore la Lune.</translation>
    </message>
    <message>
        <source>Cargo Lander</source>
        <translation>Atterrisseur cargo</translation>
    </message>
    <message>
        <source>Lunar south pole</source>
        <translation>Pôle Sud de la Lune</translation>
    </message>
    <message>
        <source>Deliver supplies for a future Moon base near the south pole. Only a large ship can carry the cargo, and it needs a lot of thrust to leave the pad.</source>
        <translation>Livre du matériel pour une future base lunaire près du pôle Sud. Seul un grand vaisseau peut porter la cargaison, et il lui faut beaucoup de poussée pour quitter le pas de tir.</translation>
    </message>
    <message>
        <source>NASA Commercial Lunar Payload Services (CLPS) and Artemis cargo landers.</source>
        <translation>Les atterrisseurs cargo des programmes Commercial Lunar Payload Services (CLPS) et Artemis de la NASA.</translation>
    </message>
    <message>
        <source>CubeSat Pathfinder</source>
        <translation>CubeSat éclaireur</translation>
    </message>
    <message>
        <source>Lunar orbit (test flight)</source>
        <translation>Orbite lunaire (vol d&apos;essai)</translation>
    </message>
    <message>
        <source>Fly a small, cheap test satellite to prove the orbit that future crews will use. Small payload, tight budget.</source>
        <translation>Envoie un petit satellite d&apos;essai bon marché pour tester l&apos;orbite que les futurs équipages utiliseront. Petite charge utile, budget serré.</translation>
    </message>
    <message>
        <source>NASA CAPSTONE CubeSat, launched 2022 to test the Gateway near-rectilinear halo orbit.</source>
        <translation>Le CubeSat CAPSTONE de la NASA, lancé en 2022 pour tester l&apos;orbite de halo quasi rectiligne de la station Gateway.</translation>
    </message>
</context>
<context>
    <name>MissionReport</name>
    <message>
        <source>- [RED] %1</source>
        <extracomment>The tag of a piece of advice from a finding that blocked the launch.</extracomment>
        <translation>- [ROUGE] %1</translation>
    </message>
    <message>
        <source>- [AMBER] %1</source>
        <extracomment>The tag of a piece of advice from a finding that warned.</extracomment>
        <translation>- [ORANGE] %1</translation>
    </message>
    <message>
        <source>+ [GREEN] %1</source>
        <extracomment>The tag of a piece of advice from a finding that praised.</extracomment>
        <translation>+ [VERT] %1</translation>
    </message>
    <message>
        <source>The thrust could not be judged: check the part data files.</source>
        <translation>La poussée n&apos;a pas pu être évaluée : vérifie les fichiers de composant.</translation>
    </message>
    <message>
        <source>Too little thrust: the rocket cannot leave the pad.</source>
        <translation>Poussée trop faible : la fusée ne peut pas quitter le pas de tir.</translation>
    </message>
    <message>
        <source>Too little thrust: a sluggish climb wastes fuel fighting gravity.</source>
        <translation>Poussée trop faible : une montée trop lente gaspille du carburant à lutter contre la gravité.</translation>
    </message>
    <message>
        <source>Too much thrust: extra boosters cost money and add mass.</source>
        <translation>Trop de poussée : des boosters en plus coûtent de l&apos;argent et ajoutent de la masse.</translation>
    </message>
    <message>
        <source>Your thrust-to-weight was in the efficient range.</source>
        <translation>Ton rapport poussée/poids était dans la zone efficace.</translation>
    </message>
    <message>
        <source>Over budget: a cheaper ship or fewer boosters are needed.</source>
        <translation>Hors budget : il faut un vaisseau moins cher ou moins de boosters.</translation>
    </message>
    <message>
        <source>Little budget reserve. A cheaper ship or fewer boosters would have scored more.</source>
        <translation>Peu de réserve budgétaire. Un vaisseau moins cher ou moins de boosters auraient rapporté plus de points.</translation>
    </message>
    <message>
        <source>You kept a real budget reserve. Agencies cancel missions that overrun.</source>
        <translation>Tu as gardé une vraie réserve budgétaire. Les agences spatiales annulent les missions qui dépassent leur budget.</translation>
    </message>
    <message>
        <source>Not enough fuel for the trip: choose a ship with a bigger tank.</source>
        <translation>Pas assez de carburant pour le voyage : choisis un vaisseau avec un plus grand réservoir.</translation>
    </message>
    <message>
        <source>A thin fuel margin left little room for landing corrections.</source>
        <translation>Une marge de carburant trop mince laissait peu de place aux corrections pendant l&apos;alunissage.</translation>
    </message>
    <message>
        <source>The big fuel margin made the landing forgiving.</source>
        <translation>La grande marge de carburant a rendu l&apos;alunissage plus facile.</translation>
    </message>
    <message>
        <source>Flight: the lunar phase was not completed (0 / %1).</source>
        <translation>Vol : la phase lunaire n&apos;a pas été terminée (0 / %1).</translation>
    </message>
    <message>
        <source>Flight: landed safely with %1% fuel left (%2 / %3).</source>
        <translation>Vol : aluni sans dommage avec %1% de carburant restant (%2 / %3).</translation>
    </message>
    <message>
        <source>Flight: the landing failed (0 / %1).</source>
        <translation>Vol : l&apos;alunissage a échoué (0 / %1).</translation>
    </message>
    <message>
        <source>No points lost: a perfect mission.</source>
        <translation>Aucun point perdu : une mission parfaite.</translation>
    </message>
    <message numerus="yes">
        <source>The design and the flight lost %n points each.</source>
        <translation>
            <numerusform>La conception et le vol ont perdu chacun %n point.</numerusform>
            <numerusform>La conception et le vol ont perdu chacun %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The flight cost the most points: %n lost in the flight, %1 in the design.</source>
        <translation>
            <numerusform>C&apos;est le vol qui a coûté le plus de points : %n perdu pendant le vol, %1 dans la conception.</numerusform>
            <numerusform>C&apos;est le vol qui a coûté le plus de points : %n perdus pendant le vol, %1 dans la conception.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The design cost the most points: %n lost in the design, %1 in the flight.</source>
        <translation>
            <numerusform>C&apos;est la conception qui a coûté le plus de points : %n perdu dans la conception, %1 pendant le vol.</numerusform>
            <numerusform>C&apos;est la conception qui a coûté le plus de points : %n perdus dans la conception, %1 pendant le vol.</numerusform>
        </translation>
    </message>
    <message>
        <source>WHY: THE DESIGN</source>
        <translation>POURQUOI : LA CONCEPTION</translation>
    </message>
    <message>
        <source>  The board had no finding on budget, thrust or fuel.</source>
        <translation>  Le comité n&apos;a fait aucun constat sur le budget, la poussée ou le carburant.</translation>
    </message>
    <message>
        <source>- The orbit was lost: follow the hint bar to the purple ring and hold it there.</source>
        <translation>- L&apos;orbite a été perdue : suis la barre d&apos;aide jusqu&apos;à l&apos;anneau violet et restes-y.</translation>
    </message>
    <message>
        <source>- The autopilot was flying: switch it on (M) high up, with fuel left to brake.</source>
        <extracomment>M is the key that switches the autopilot; keep the letter.</extracomment>
        <translation>- Le pilote automatique pilotait : active-le (M) en altitude, avec du carburant pour freiner.</translation>
    </message>
    <message>
        <source>- Landing: approach slower than %1 m/s and stay over the pad. Try AUTO mode (M) to watch how the autopilot brakes.</source>
        <extracomment>AUTO is the landing mode&apos;s name on the screen, M the key that switches it; keep both.</extracomment>
        <translation>- Alunissage : approche à moins de %1 m/s et reste au-dessus de la zone d&apos;alunissage. Essaie le mode AUTO (M) pour voir comment le pilote automatique freine.</translation>
    </message>
    <message>
        <source>+ Your design was good: try the landing again, not a new design.</source>
        <translation>+ Ta fusée était bien conçue : retente l&apos;alunissage plutôt qu&apos;une nouvelle conception.</translation>
    </message>
    <message>
        <source>+ Landed by the autopilot.</source>
        <translation>+ Aluni grâce au pilote automatique.</translation>
    </message>
    <message>
        <source>+ Landed by hand at %1 m/s.</source>
        <translation>+ Aluni à la main à %1 m/s.</translation>
    </message>
    <message>
        <source>- Each %1% of fuel left at touchdown earns a point: save fuel for the landing.</source>
        <translation>- Chaque tranche de %1% de carburant restant au contact avec le sol rapporte un point : garde du carburant pour l&apos;alunissage.</translation>
    </message>
    <message>
        <source>WHY: THE FLIGHT</source>
        <translation>POURQUOI : LE VOL</translation>
    </message>
    <message numerus="yes">
        <source>- Fly the Moon flight to its end: a landing earns %n points and up to %1 more for fuel left.</source>
        <translation>
            <numerusform>- Va jusqu&apos;au bout du vol vers la Lune : un alunissage rapporte %n point et jusqu&apos;à %1 de plus pour le carburant restant.</numerusform>
            <numerusform>- Va jusqu&apos;au bout du vol vers la Lune : un alunissage rapporte %n points et jusqu&apos;à %1 de plus pour le carburant restant.</numerusform>
        </translation>
    </message>
    <message>
        <source>A - Mission of the decade</source>
        <translation>A - Mission de la décennie</translation>
    </message>
    <message>
        <source>B - Solid success</source>
        <translation>B - Beau succès</translation>
    </message>
    <message>
        <source>C - Success with lessons</source>
        <translation>C - Succès avec des leçons à tirer</translation>
    </message>
    <message>
        <source>D - Back to the drawing board</source>
        <translation>D - Retour à la planche à dessin</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>Équipe : %1</translation>
    </message>
    <message>
        <source>MISSION REPORT - %1</source>
        <translation>RAPPORT DE MISSION - %1</translation>
    </message>
    <message>
        <source>Final score: %1 / %2   Grade: %3</source>
        <translation>Score final : %1 / %2   Mention : %3</translation>
    </message>
    <message>
        <source>Design (budget, thrust, fuel): %1 / %2</source>
        <translation>Conception (budget, poussée, carburant) : %1 / %2</translation>
    </message>
    <message>
        <source>Real mission like yours: %1</source>
        <translation>Une vraie mission comme la tienne : %1</translation>
    </message>
    <message>
        <source>Try again: fly the same design and land it with fuel to spare.</source>
        <translation>Réessaie : fais voler la même fusée et alunis avec du carburant en réserve.</translation>
    </message>
    <message>
        <source>Try again: there is more than one good design for every mission.</source>
        <translation>Réessaie : chaque mission a plus d&apos;une bonne conception.</translation>
    </message>
    <message>
        <source>- Crash: %1.</source>
        <translation>- Écrasement : %1.</translation>
    </message>
</context>
<context>
    <name>MoonFlightModel</name>
    <message>
        <source>READY FOR LAUNCH</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>PRÊT AU LANCEMENT</translation>
    </message>
    <message>
        <source>ASCENT</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>MONTÉE</translation>
    </message>
    <message>
        <source>ORBIT CAPTURED</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>ORBITE VERROUILLÉE</translation>
    </message>
    <message>
        <source>STABILIZE ORBIT</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>STABILISE L&apos;ORBITE</translation>
    </message>
    <message>
        <source>AUTO LANDING</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>ALUNISSAGE AUTO</translation>
    </message>
    <message>
        <source>MANUAL LANDING</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>ALUNISSAGE MANUEL</translation>
    </message>
    <message>
        <source>MISSION COMPLETE</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>MISSION RÉUSSIE</translation>
    </message>
    <message>
        <source>MISSION LOST</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>MISSION PERDUE</translation>
    </message>
    <message>
        <source>HOLD SPACE TO CLIMB (2.5% FUEL/SEC)  |  A / D TO STEER</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; SPACE, A and D are keys.</extracomment>
        <translation>MAINTIENS ESPACE POUR MONTER (2,5 % DE CARBURANT/S)  |  A / D POUR DIRIGER</translation>
    </message>
    <message>
        <source>ORBIT LOCKED  |  LANDING STARTS AUTOMATICALLY</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters.</extracomment>
        <translation>ORBITE VERROUILLÉE  |  L&apos;ALUNISSAGE COMMENCE TOUT SEUL</translation>
    </message>
    <message>
        <source>UP + DOWN CANCEL OUT  |  NO THRUST OR FUEL USED</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; UP and DOWN are arrow keys.</extracomment>
        <translation>HAUT + BAS S&apos;ANNULENT  |  NI POUSSÉE NI CARBURANT</translation>
    </message>
    <message>
        <source>AUTO LANDING  |  AUTOPILOT GUIDES TO PAD  |  PRESS M FOR MANUAL</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; M is the key, keep the letter.</extracomment>
        <translation>ALUNISSAGE AUTO  |  LE PILOTE AUTOMATIQUE VISE LA ZONE  |  M POUR LE MODE MANUEL</translation>
    </message>
    <message>
        <source>MANUAL  |  SPACE BRAKES AGAINST GRAVITY  |  A / D STEER  |  M = AUTO</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; SPACE, A, D and M are keys.</extracomment>
        <translation>MANUEL  |  ESPACE FREINE CONTRE LA GRAVITÉ  |  A / D DIRIGENT  |  M = AUTO</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the facts a screen reader hears about the Moon flight: %1 those so far, %2 the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Flight status: %1</source>
        <extracomment>Said by screen readers; %1 is the stage&apos;s name.</extracomment>
        <translation>État du vol : %1</translation>
    </message>
    <message>
        <source>altitude %1 m</source>
        <extracomment>Said by screen readers; %1 is the height in metres.</extracomment>
        <translation>altitude %1 m</translation>
    </message>
    <message>
        <source>altitude %1 km</source>
        <translation>altitude %1 km</translation>
    </message>
    <message>
        <source>fuel %1 %</source>
        <extracomment>Said by screen readers; %1 is the fuel left in percent of a full tank.</extracomment>
        <translation>carburant %1 %</translation>
    </message>
    <message>
        <source>lock counting</source>
        <translation>verrouillage en cours</translation>
    </message>
    <message>
        <source>not counting: %1</source>
        <translation>ne compte pas : %1</translation>
    </message>
    <message>
        <source>leave the flight? ESC or ENTER leaves, any other key flies on</source>
        <extracomment>Said by screen readers; ESC and ENTER are keys.</extracomment>
        <translation>quitter le vol ? Échap ou Entrée pour quitter, toute autre touche pour continuer</translation>
    </message>
    <message>
        <source>paused: press P to resume</source>
        <extracomment>Said by screen readers; P is the key, keep the letter.</extracomment>
        <translation>en pause : appuie sur P pour reprendre</translation>
    </message>
</context>
<context>
    <name>MoonFrame</name>
    <message>
        <source>MISSION CONTROL  /  01</source>
        <extracomment>Under the game&apos;s name, 9 points, at most about 30 characters.</extracomment>
        <translation>CONTRÔLE DE MISSION  /  01</translation>
    </message>
    <message>
        <source>FLIGHT STATUS</source>
        <extracomment>The status panel&apos;s heading, 9 points, at most about 30 characters.</extracomment>
        <translation>ÉTAT DU VOL</translation>
    </message>
    <message>
        <source>MISSION  /  MOON</source>
        <extracomment>The mission&apos;s route, top right, in a column of 220 pixels: its heading.</extracomment>
        <translation>MISSION  /  LUNE</translation>
    </message>
    <message>
        <source>01  LAUNCH  &gt;  02  MOON ORBIT</source>
        <extracomment>The mission&apos;s route, top right, in a column of 220 pixels: its first two steps.</extracomment>
        <translation>01  LANCEMENT  &gt;  02  ORBITE</translation>
    </message>
    <message>
        <source>03  LANDING</source>
        <extracomment>The mission&apos;s route, top right, in a column of 220 pixels: its last step.</extracomment>
        <translation>03  ALUNISSAGE</translation>
    </message>
    <message>
        <source>ALTITUDE   %1 m</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the height in metres.</extracomment>
        <translation>ALTITUDE   %1 m</translation>
    </message>
    <message>
        <source>VERTICAL   %1 m/s</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the downward speed.</extracomment>
        <translation>VERTICALE  %1 m/s</translation>
    </message>
    <message>
        <source>HORIZONTAL %1 m/s</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the sideways speed.</extracomment>
        <translation>LATÉRALE   %1 m/s</translation>
    </message>
    <message>
        <source>MODE: AUTO  (M TO SWITCH)</source>
        <extracomment>The landing mode in the status panel, at most about 30 characters; M is the key, keep the letter.</extracomment>
        <translation>MODE : AUTO  (M POUR CHANGER)</translation>
    </message>
    <message>
        <source>MODE: MANUAL  (M TO SWITCH)</source>
        <extracomment>The landing mode in the status panel, at most about 30 characters; M is the key, keep the letter.</extracomment>
        <translation>MODE : MANUEL  (M POUR CHANGER)</translation>
    </message>
    <message>
        <source>ALTITUDE   %1 km</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the height in kilometres.</extracomment>
        <translation>ALTITUDE   %1 km</translation>
    </message>
    <message>
        <source>CLIMB      %1 km/s</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the climb rate.</extracomment>
        <translation>MONTÉE     %1 km/s</translation>
    </message>
    <message>
        <source>ALT   %1 km / TARGET %2</source>
        <extracomment>A reading in the orbit&apos;s status panel, at most about 32 characters: %1 the altitude, %2 the target, in km.</extracomment>
        <translation>ALT   %1 km / CIBLE %2</translation>
    </message>
    <message>
        <source>RADIAL SPEED %1 m/s</source>
        <extracomment>A reading in the orbit&apos;s status panel, at most about 32 characters; %1 is the speed outwards.</extracomment>
        <translation>VITESSE RADIALE %1 m/s</translation>
    </message>
    <message>
        <source>ORBIT LOCKED - LANDING NEXT</source>
        <extracomment>In the orbit&apos;s status panel, at most about 32 characters.</extracomment>
        <translation>ORBITE VERROUILLÉE - ALUNISSAGE</translation>
    </message>
    <message>
        <source>LOCK STABILITY  %1 / %2 s</source>
        <extracomment>In the orbit&apos;s status panel, at most about 32 characters: %1 the seconds held, %2 the seconds needed.</extracomment>
        <translation>STABILITÉ  %1 / %2 s</translation>
    </message>
    <message>
        <source>NOT COUNTING: %1</source>
        <extracomment>In the orbit&apos;s status panel, 8 points, at most about 40 characters; %1 says what is missing.</extracomment>
        <translation>NE COMPTE PAS : %1</translation>
    </message>
    <message>
        <source>FUEL REMAINING   %1%</source>
        <extracomment>Over the fuel bar; %1 is the fuel left in percent of a full tank.</extracomment>
        <translation>CARBURANT RESTANT   %1 %</translation>
    </message>
    <message>
        <source>LANDING ZONE</source>
        <extracomment>Under the landing pad, 8 points, about 100 pixels.</extracomment>
        <translation>ZONE D&apos;ALUNISSAGE</translation>
    </message>
    <message>
        <source>DISTANCE TO PAD  %1 m</source>
        <extracomment>Over the landing site, at most about 30 characters; %1 is the distance in metres.</extracomment>
        <translation>DISTANCE À LA ZONE  %1 m</translation>
    </message>
    <message>
        <source>SUCCESSFUL LANDING</source>
        <extracomment>The end box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation>ALUNISSAGE RÉUSSI</translation>
    </message>
    <message>
        <source>Touchdown! ENTER: %1   R: fly again</source>
        <extracomment>The end box; ENTER and R are keys, %1 is what ENTER does (close, or open the mission report).</extracomment>
        <translation>Contact ! Entrée : %1   R : voler à nouveau</translation>
    </message>
    <message>
        <source>close</source>
        <extracomment>What ENTER does in the end box of a practice flight.</extracomment>
        <translation>fermer</translation>
    </message>
    <message>
        <source>mission report</source>
        <translation>rapport de mission</translation>
    </message>
    <message>
        <source>ORBIT LOST</source>
        <extracomment>The end box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation>ORBITE PERDUE</translation>
    </message>
    <message>
        <source>Left the %1-%2 km orbit. ENTER: %3   R: retry</source>
        <extracomment>The end box: %1 and %2 the safe orbit&apos;s lowest and highest altitude in km, %3 what ENTER does.</extracomment>
        <translation>Orbite de %1-%2 km quittée. Entrée : %3   R : réessayer</translation>
    </message>
    <message>
        <source>ENTER: %1   R: retry</source>
        <extracomment>The end box; ENTER and R are keys, %1 is what ENTER does (close, or open the report).</extracomment>
        <translation>Entrée : %1   R : réessayer</translation>
    </message>
    <message>
        <source>MISSION FAILED</source>
        <extracomment>The end box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation>MISSION ÉCHOUÉE</translation>
    </message>
    <message>
        <source>LEAVE THE FLIGHT?</source>
        <extracomment>The box ESC opens during the flight: its title, 24 points, at most about 25 characters.</extracomment>
        <translation>QUITTER LE VOL ?</translation>
    </message>
    <message>
        <source>ESC or ENTER: leave   any other key: fly on</source>
        <extracomment>The box ESC opens during the flight; ESC and ENTER are keys.</extracomment>
        <translation>Échap ou Entrée : quitter   autre touche : continuer le vol</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <extracomment>The pause box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation>EN PAUSE</translation>
    </message>
    <message>
        <source>The flight is on hold.   P: resume   ESC: leave</source>
        <extracomment>The pause box; P and ESC are keys.</extracomment>
        <translation>Le vol est en attente.   P : reprendre   Échap : quitter</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A line of the end box after a crash; %1 is a landing limit the touchdown broke, with its figures.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Too hard or off the pad.</source>
        <translation>Trop brutal ou hors de la zone.</translation>
    </message>
    <message>
        <source>HOW TO PLAY</source>
        <extracomment>The help box&apos;s title, 22 points.</extracomment>
        <translation>COMMENT JOUER</translation>
    </message>
    <message>
        <source>1  LAUNCH</source>
        <extracomment>A heading of the help box.</extracomment>
        <translation>1  LANCEMENT</translation>
    </message>
    <message>
        <source>SPACE</source>
        <extracomment>A key&apos;s name on a key cap of 58 pixels, 9 points: at most about 7 capitals.</extracomment>
        <translation>ESPACE</translation>
    </message>
    <message>
        <source>Hold to launch. Release when orbit begins.</source>
        <extracomment>A line of the help box, beside the SPACE key cap: at most about 65 characters.</extracomment>
        <translation>Maintiens pour décoller. Lâche quand l&apos;orbite commence.</translation>
    </message>
    <message>
        <source>2  STAY IN MOON ORBIT</source>
        <extracomment>A heading of the help box.</extracomment>
        <translation>2  RESTE EN ORBITE LUNAIRE</translation>
    </message>
    <message>
        <source>UP</source>
        <extracomment>A key&apos;s name (the up arrow) on a key cap of 58 pixels, 9 points: at most about 7 capitals.</extracomment>
        <translation>HAUT</translation>
    </message>
    <message>
        <source>DOWN</source>
        <extracomment>A key&apos;s name (the down arrow) on a key cap of 58 pixels, 9 points: at most about 7 capitals.</extracomment>
        <translation>BAS</translation>
    </message>
    <message>
        <source>Tap to target %1 km. Safe range: %2-%3 km.</source>
        <extracomment>A line of the help box beside two key caps, at most about 55 characters: %1 the target altitude, %2 and %3 the safe range&apos;s lowest and highest altitude, in km.</extracomment>
        <translation>Tape pour viser %1 km. Zone sûre : %2-%3 km.</translation>
    </message>
    <message>
        <source>Climbing too fast? Tap DOWN. Falling? Tap UP.</source>
        <extracomment>A line of the help box, at most about 65 characters; UP and DOWN are arrow keys.</extracomment>
        <translation>Tu montes trop vite ? Tape BAS. Tu tombes ? Tape HAUT.</translation>
    </message>
    <message>
        <source>Hold the purple orbit steady for %1 seconds.</source>
        <extracomment>A line of the help box, at most about 65 characters; %1 is a number of seconds.</extracomment>
        <translation>Garde l&apos;orbite violette stable pendant %1 secondes.</translation>
    </message>
    <message>
        <source>Tap UP or DOWN alone (%1% fuel/sec); pressing both cancels for free.</source>
        <extracomment>A line of the help box, at most about 65 characters; %1 is the fuel a held key burns, in percent a second.</extracomment>
        <translation>HAUT ou BAS seul (%1 %/s de carburant) ; les deux : gratuit.</translation>
    </message>
    <message>
        <source>3  CHOOSE YOUR LANDING MODE</source>
        <extracomment>A heading of the help box.</extracomment>
        <translation>3  CHOISIS TON MODE D&apos;ALUNISSAGE</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The key that switches the landing mode, on a key cap; keep the letter M.</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>During landing, press to switch between AUTO and MANUAL.</source>
        <extracomment>A line of the help box, at most about 65 characters; AUTO and MANUAL are the landing modes.</extracomment>
        <translation>Pendant l&apos;alunissage, appuie pour passer d&apos;AUTO à MANUEL.</translation>
    </message>
    <message>
        <source>AUTO: autopilot guides to the pad and manages braking.</source>
        <extracomment>A line of the help box, at most about 75 characters.</extracomment>
        <translation>AUTO : le pilote automatique vise la zone et freine tout seul.</translation>
    </message>
    <message>
        <source>MANUAL: SPACE brakes against gravity; A / D or arrows steer.</source>
        <extracomment>A line of the help box, at most about 75 characters; SPACE, A and D are keys.</extracomment>
        <translation>MANUEL : ESPACE freine contre la gravité ; A / D ou flèches dirigent.</translation>
    </message>
    <message>
        <source>Land on the pad below %1 m/s down and %2 m/s sideways.</source>
        <extracomment>A line of the help box, at most about 75 characters: %1 the highest speed down, %2 sideways, in m/s.</extracomment>
        <translation>Pose-toi sur la zone à moins de %1 m/s vers le bas et %2 m/s de côté.</translation>
    </message>
    <message>
        <source>R  RESTART</source>
        <extracomment>The help box&apos;s foot, left half; R is the key, keep the letter.</extracomment>
        <translation>R  RECOMMENCER</translation>
    </message>
    <message>
        <source>A smooth landing beats a fast one.</source>
        <extracomment>The help box&apos;s foot, right half: at most about 40 characters.</extracomment>
        <translation>Mieux vaut alunir en douceur que vite.</translation>
    </message>
</context>
<context>
    <name>MoonLayout</name>
    <message>
        <source>UP: RAISE ALTITUDE     DOWN: LOWER ALTITUDE     HOLD PURPLE TRACK</source>
        <extracomment>Under the Moon&apos;s orbit, one line of at most about 80 characters; UP and DOWN are arrow keys.</extracomment>
        <translation>HAUT : MONTER     BAS : DESCENDRE     RESTE SUR LA TRAJECTOIRE VIOLETTE</translation>
    </message>
    <message>
        <source>MOON ORBIT CAPTURED  /  STARTING LANDING</source>
        <extracomment>Under the Moon&apos;s orbit once it is captured, one line of at most about 60 characters.</extracomment>
        <translation>ORBITE LUNAIRE VERROUILLÉE  /  DÉBUT DE L&apos;ALUNISSAGE</translation>
    </message>
    <message>
        <source>MOON ORBIT  /  TARGET %1 KM</source>
        <extracomment>Just below the Moon in orbit, at most about 35 characters; %1 is the target altitude in km.</extracomment>
        <translation>ORBITE LUNAIRE  /  CIBLE %1 KM</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>orbivane needs a graphical display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed in a terminal; keep orbivane, DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation>orbivane a besoin d&apos;un affichage graphique ; définis DISPLAY ou WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>OrbitGuide</name>
    <message>
        <source>%1% FUEL/SEC WHILE HELD</source>
        <extracomment>The end of an orbit hint: what holding UP or DOWN costs; %1 is a percentage of a full tank.</extracomment>
        <translation>%1 % DE CARBURANT/S TANT QUE TU APPUIES</translation>
    </message>
    <message>
        <source>NEAR TARGET  |  RELEASE KEYS AND LET THE ROCKET SETTLE</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; &quot;|&quot; separates its parts.</extracomment>
        <translation>PRESQUE À LA CIBLE  |  LÂCHE LES TOUCHES ET LAISSE LA FUSÉE SE STABILISER</translation>
    </message>
    <message>
        <source>ON COURSE  |  RELEASE KEYS AND COAST UP TO %1 KM</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is the target altitude in km.</extracomment>
        <translation>BON CAP  |  LÂCHE LES TOUCHES ET MONTE SUR TON ÉLAN JUSQU&apos;À %1 KM</translation>
    </message>
    <message>
        <source>ON COURSE  |  RELEASE KEYS AND COAST DOWN TO %1 KM</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is the target altitude in km.</extracomment>
        <translation>BON CAP  |  LÂCHE LES TOUCHES ET DESCENDS SUR TON ÉLAN JUSQU&apos;À %1 KM</translation>
    </message>
    <message>
        <source>HOLD STEADY  |  INSIDE THE LOCK WINDOW  |  KEEP THE KEYS RELEASED</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; &quot;|&quot; separates its parts.</extracomment>
        <translation>TIENS BON  |  DANS LA FENÊTRE DE VERROUILLAGE  |  GARDE LES TOUCHES RELÂCHÉES</translation>
    </message>
    <message>
        <source>BELOW TARGET  |  TAP UP TO RAISE ORBIT  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation>SOUS LA CIBLE  |  TAPE SUR HAUT POUR MONTER L&apos;ORBITE  |  %1</translation>
    </message>
    <message>
        <source>FALLING  |  TAP UP TO SLOW  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation>EN CHUTE  |  TAPE SUR HAUT POUR RALENTIR  |  %1</translation>
    </message>
    <message>
        <source>ABOVE TARGET  |  TAP DOWN TO LOWER ORBIT  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation>AU-DESSUS DE LA CIBLE  |  TAPE SUR BAS POUR BAISSER L&apos;ORBITE  |  %1</translation>
    </message>
    <message>
        <source>CLIMBING  |  TAP DOWN TO SLOW  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation>EN MONTÉE  |  TAPE SUR BAS POUR RALENTIR  |  %1</translation>
    </message>
    <message>
        <source>LOCK: within %1 km of %2 km and under %3 m/s</source>
        <extracomment>In the orbit&apos;s status panel (8 points, about 40 characters at most) and said by screen readers: %1 the tolerance and %2 the target altitude in km, %3 the highest radial speed in m/s.</extracomment>
        <translation>VERROU : %2 km ± %1 km, sous %3 m/s</translation>
    </message>
    <message>
        <source>NOT WITHIN %1 km, OVER %2 m/s</source>
        <extracomment>Why the orbit lock does not count, after &quot;NOT COUNTING:&quot; (8 points, about 30 characters at most): %1 the tolerance in km, %2 the highest radial speed in m/s.</extracomment>
        <translation>PAS À ± %1 km, PLUS DE %2 m/s</translation>
    </message>
    <message>
        <source>NOT WITHIN %1 km</source>
        <extracomment>Why the orbit lock does not count, after &quot;NOT COUNTING:&quot;; %1 is the tolerance in km.</extracomment>
        <translation>PAS À ± %1 km</translation>
    </message>
    <message>
        <source>OVER %1 m/s</source>
        <extracomment>Why the orbit lock does not count, after &quot;NOT COUNTING:&quot;; %1 is the highest radial speed in m/s.</extracomment>
        <translation>PLUS DE %1 m/s</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>the name</source>
        <extracomment>The fields of a part file, as a fault names them: &quot;the mass &quot;16 tonnes&quot; is not a number.&quot;</extracomment>
        <translation>le nom</translation>
    </message>
    <message>
        <source>it gives no name (a line such as %1 is needed).</source>
        <translation>il ne donne aucun nom (il faut une ligne comme %1).</translation>
    </message>
    <message>
        <source>the mass</source>
        <translation>la masse</translation>
    </message>
    <message>
        <source>it gives no mass (a line such as %1 is needed).</source>
        <translation>il ne donne aucune masse (il faut une ligne comme %1).</translation>
    </message>
    <message>
        <source>t or kg</source>
        <translation>t ou kg</translation>
    </message>
    <message>
        <source>the payload</source>
        <translation>la charge utile</translation>
    </message>
    <message>
        <source>it gives no payload (a line such as %1 is needed).</source>
        <translation>il ne donne aucune charge utile (il faut une ligne comme %1).</translation>
    </message>
    <message>
        <source>the fuel tank</source>
        <translation>le réservoir</translation>
    </message>
    <message>
        <source>it gives no fuel tank (a line such as %1 is needed).</source>
        <translation>il ne donne aucun réservoir (il faut une ligne comme %1).</translation>
    </message>
    <message>
        <source>the thrust</source>
        <translation>la poussée</translation>
    </message>
    <message>
        <source>it gives no thrust (a line such as %1 is needed).</source>
        <translation>il ne donne aucune poussée (il faut une ligne comme %1).</translation>
    </message>
    <message>
        <source>N or kN</source>
        <translation>N ou kN</translation>
    </message>
    <message>
        <source>the burn rate</source>
        <translation>le débit de carburant</translation>
    </message>
    <message>
        <source>it gives no burn rate (a line such as %1 is needed).</source>
        <translation>il ne donne aucun débit de carburant (il faut une ligne comme %1).</translation>
    </message>
    <message>
        <source>the cost</source>
        <translation>le coût</translation>
    </message>
    <message>
        <source>it gives no cost (a line such as %1 is needed).</source>
        <translation>il ne donne aucun coût (il faut une ligne comme %1).</translation>
    </message>
    <message>
        <source>has a comma that does not group thousands (decimals take a point)</source>
        <translation>contient une virgule qui ne sépare pas les milliers (les décimales prennent un point)</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>has a sign; a part file gives every figure without one</source>
        <translation>a un signe ; un fichier de composant donne chaque valeur sans signe</translation>
    </message>
    <message>
        <source>is written with an exponent; write the number out in full</source>
        <translation>utilise un exposant ; écris le nombre en entier</translation>
    </message>
    <message>
        <source>holds more than one number</source>
        <translation>contient plus d&apos;un nombre</translation>
    </message>
    <message>
        <source>is in a unit the game does not know here; write %1</source>
        <extracomment>%1 names the units the field may take, such as &quot;t or kg&quot;.</extracomment>
        <translation>est dans une unité que le jeu ne connaît pas ici ; écris %1</translation>
    </message>
    <message>
        <source>the name is empty.</source>
        <translation>le nom est vide.</translation>
    </message>
    <message>
        <source>%1 %2 %3.</source>
        <extracomment>%1 is a field such as &quot;the mass&quot;, %2 its value as the file writes it, %3 what is wrong with it, such as &quot;is not a number&quot;.</extracomment>
        <translation>%1 %2 %3.</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: %1 of a part is %3.</source>
        <extracomment>%1 is a field such as &quot;the mass&quot;, %2 its value as the file writes it, %3 the limit, such as &quot;at most 10,000 t&quot;.</extracomment>
        <translation>%1 %2 est hors limites : %1 d&apos;un composant est de %3.</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters.</source>
        <translation>la ligne fait plus de %1 caractères.</translation>
    </message>
    <message>
        <source>the line holds a figure of more than %1 digits, too long to read.</source>
        <translation>la ligne contient un nombre de plus de %1 chiffres, trop long pour être lu.</translation>
    </message>
    <message>
        <source>%1 is given a second time (first on line %2).</source>
        <translation>%1 est donné une deuxième fois (la première à la ligne %2).</translation>
    </message>
    <message>
        <source>it is larger than %1 KB; a part file is a few lines of text.</source>
        <extracomment>KB is kilobytes.</extracomment>
        <translation>il fait plus de %1 Ko ; un fichier de composant ne fait que quelques lignes de texte.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line&apos;s number in the part file, %2 what is wrong with it.</extracomment>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>it is missing.</source>
        <translation>il est absent.</translation>
    </message>
    <message>
        <source>Part data file %1 is missing.</source>
        <translation>Le fichier de composant %1 est absent.</translation>
    </message>
    <message>
        <source>it is %1.</source>
        <extracomment>%1 is what the path is instead of a readable file, such as &quot;a folder, not a file&quot;.</extracomment>
        <translation>c&apos;est %1.</translation>
    </message>
    <message>
        <source>Part data file %1 cannot be used: %2</source>
        <extracomment>%1 is the part file&apos;s path, %2 why it cannot be used.</extracomment>
        <translation>Le fichier de composant %1 est inutilisable : %2</translation>
    </message>
    <message>
        <source>it gives no mass above 0 (a line such as &quot;Mass: 21,000 kg&quot; is needed).</source>
        <translation>il ne donne aucune masse supérieure à 0 (il faut une ligne comme « Mass: 21,000 kg »).</translation>
    </message>
    <message>
        <source>it gives no cost above 0 (a line such as &quot;Cost: $25,000,000&quot; is needed).</source>
        <translation>il ne donne aucun coût supérieur à 0 (il faut une ligne comme « Cost: $25,000,000 »).</translation>
    </message>
    <message>
        <source>it gives no mass and no cost above 0 (lines such as &quot;Mass: 21,000 kg&quot; and &quot;Cost: $25,000,000&quot; are needed).</source>
        <translation>il ne donne ni masse ni coût supérieurs à 0 (il faut des lignes comme « Mass: 21,000 kg » et « Cost: $25,000,000 »).</translation>
    </message>
</context>
<context>
    <name>PartSheet</name>
    <message>
        <source>Space-ship</source>
        <extracomment>The caption of a hull&apos;s name on its data sheet.</extracomment>
        <translation>Vaisseau</translation>
    </message>
    <message>
        <source>Thruster</source>
        <extracomment>The caption of a booster&apos;s name on its data sheet.</extracomment>
        <translation>Propulseur</translation>
    </message>
    <message>
        <source>Structural mass</source>
        <translation>Masse de structure</translation>
    </message>
    <message>
        <source>Maximum payload mass</source>
        <translation>Charge utile maximale</translation>
    </message>
    <message>
        <source>Fuel tank</source>
        <extracomment>How much fuel the hull&apos;s tank holds.</extracomment>
        <translation>Réservoir</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>A booster&apos;s mass.</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Thrust force</source>
        <translation>Force de poussée</translation>
    </message>
    <message>
        <source>Fuel consumption rate</source>
        <translation>Débit de carburant</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>The price of the part.</extracomment>
        <translation>Coût</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a part&apos;s data sheet: %1 is its caption (Mass, Cost, ...), %2 its value.</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Time (s)</source>
        <extracomment>The time axis of a chart; s is seconds.</extracomment>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>No launch was recorded.</source>
        <translation>Aucun lancement n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The Moon flight did not start.</source>
        <translation>Le vol vers la Lune n&apos;a pas commencé.</translation>
    </message>
    <message>
        <source>Launch: altitude and speed</source>
        <translation>Lancement : altitude et vitesse</translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <extracomment>ft is feet.</extracomment>
        <translation>Altitude (ft)</translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <extracomment>m/s is metres per second.</extracomment>
        <translation>Vitesse (m/s)</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Fuel (%1)</source>
        <extracomment>The fuel axis; %1 is its unit (US gal or %).</extracomment>
        <translation>Carburant (%1)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>Moon flight: altitude</source>
        <translation>Vol vers la Lune : altitude</translation>
    </message>
    <message>
        <source>Altitude (km)</source>
        <extracomment>km is kilometres.</extracomment>
        <translation>Altitude (km)</translation>
    </message>
    <message>
        <source>safe %1-%2 km</source>
        <extracomment>The band of safe orbit heights: %1 and %2 are its lowest and highest kilometres.</extracomment>
        <translation>sûr %1-%2 km</translation>
    </message>
    <message>
        <source>target %1 km</source>
        <extracomment>The target orbit height in kilometres.</extracomment>
        <translation>cible %1 km</translation>
    </message>
    <message>
        <source>Landing: descent speed over height</source>
        <translation>Alunissage : vitesse de descente selon la hauteur</translation>
    </message>
    <message>
        <source>Height above the pad (m)</source>
        <extracomment>m is metres.</extracomment>
        <translation>Hauteur au-dessus de la zone (m)</translation>
    </message>
    <message>
        <source>Descent speed (m/s)</source>
        <extracomment>m/s is metres per second.</extracomment>
        <translation>Vitesse de descente (m/s)</translation>
    </message>
    <message>
        <source>The landing was not reached.</source>
        <translation>L&apos;alunissage n&apos;a pas été atteint.</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Descente</translation>
    </message>
    <message>
        <source>%1 %2 m/s</source>
        <extracomment>The touchdown&apos;s mark: %1 is Touchdown or Crash, %2 the descent speed in metres per second.</extracomment>
        <translation>%1 %2 m/s</translation>
    </message>
    <message>
        <source>limit %1 m/s</source>
        <extracomment>The highest safe touchdown speed in metres per second.</extracomment>
        <translation>limite %1 m/s</translation>
    </message>
    <message>
        <source>Lift-off</source>
        <translation>Décollage</translation>
    </message>
    <message>
        <source>Cut-off</source>
        <extracomment>The engines stopped.</extracomment>
        <translation>Arrêt moteurs</translation>
    </message>
    <message>
        <source>Fall-back</source>
        <extracomment>The rocket fell back.</extracomment>
        <translation>Retombée</translation>
    </message>
    <message>
        <source>Separation</source>
        <extracomment>The boosters separated.</extracomment>
        <translation>Séparation</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The orbit began.</extracomment>
        <translation>Orbite</translation>
    </message>
    <message>
        <source>Captured</source>
        <extracomment>The orbit was captured.</extracomment>
        <translation>Verrouillée</translation>
    </message>
    <message>
        <source>Orbit lost</source>
        <translation>Orbite perdue</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The automatic landing mode was chosen.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>The manual landing mode was chosen.</extracomment>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Touchdown</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Écrasement</translation>
    </message>
    <message>
        <source>Launch: fuel</source>
        <extracomment>The title of the chart of the fuel left during the launch.</extracomment>
        <translation>Lancement : carburant</translation>
    </message>
    <message>
        <source>US gal</source>
        <extracomment>US gal is US gallons.</extracomment>
        <translation>US gal</translation>
    </message>
    <message>
        <source>Moon flight: fuel</source>
        <translation>Vol vers la Lune : carburant</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep (*.pdf) as it is.</extracomment>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <extracomment>A file type in the save dialog; keep (*.png) as it is.</extracomment>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <extracomment>Why a report could not be saved: %1 and %2 are numbers of bytes.</extracomment>
        <translation>seuls %1 octets sur %2 ont pu être écrits</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
</context>
<context>
    <name>ResultFolder</name>
    <message>
        <source>too large to be a class result</source>
        <translation>trop grand pour être un résultat de la classe</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible à ouvrir (%1)</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>ResultJson</name>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <extracomment>%1 is the field&apos;s name in the file, as the file spells it.</extracomment>
        <translation>le champ « %1 » manque</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is not what it should be</source>
        <translation>le champ « %1 » n&apos;a pas la bonne forme</translation>
    </message>
    <message>
        <source>the flight trace&apos;s columns differ in length</source>
        <translation>les colonnes de l&apos;enregistrement du vol n&apos;ont pas la même longueur</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>not readable as JSON (%1)</source>
        <extracomment>%1 is the JSON reader&apos;s own reason.</extracomment>
        <translation>illisible en JSON (%1)</translation>
    </message>
    <message>
        <source>not an Orbivane class result</source>
        <translation>pas un résultat de classe d&apos;Orbivane</translation>
    </message>
    <message>
        <source>a class result of version %1; this Orbivane reads version %2</source>
        <extracomment>%1 and %2 are the file format&apos;s version numbers.</extracomment>
        <translation>un résultat de classe de version %1 ; cet Orbivane lit la version %2</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <extracomment>%1 is what is wrong, such as: the field &quot;team&quot; is missing</extracomment>
        <translation>abîmé : %1</translation>
    </message>
</context>
<context>
    <name>ResultWriter</name>
    <message>
        <source>the results folder %1 does not exist</source>
        <translation>le dossier des résultats %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Your class result was not saved: %1.</source>
        <extracomment>%1 is the reason, such as: the results folder /srv/class does not exist</extracomment>
        <translation>Ton résultat de classe n&apos;a pas été enregistré : %1.</translation>
    </message>
</context>
<context>
    <name>ReviewBoard</name>
    <message>
        <source>Thrust-to-weight cannot be judged: a mass or thrust in the part data files is too large to compute with. Check the part data files.</source>
        <translation>Le rapport poussée/poids ne peut pas être évalué : une masse ou une poussée des fichiers de composant est trop grande pour le calcul. Vérifie les fichiers de composant.</translation>
    </message>
    <message>
        <source>Thrust-to-weight %1: the rocket weighs more than its engines can lift, so it will not leave the pad. Add boosters or choose stronger thrusters.</source>
        <translation>Rapport poussée/poids %1 : la fusée pèse plus que ce que ses moteurs peuvent soulever, elle ne quittera donc pas le pas de tir. Ajoute des boosters ou choisis des propulseurs plus puissants.</translation>
    </message>
    <message>
        <source>Thrust-to-weight %1 is below %2: the rocket climbs so slowly that gravity eats the fuel (&quot;gravity losses&quot;).</source>
        <translation>Rapport poussée/poids %1 inférieur à %2 : la fusée monte si lentement que la gravité dévore le carburant (« pertes par gravité »).</translation>
    </message>
    <message>
        <source>Payload too heavy: %1 carries at most %2 t, the mission needs %3 t. Choose a bigger ship.</source>
        <extracomment>%1 is the name of a space-ship part, %2 and %3 are masses in tonnes.</extracomment>
        <translation>Charge utile trop lourde : %1 porte au plus %2 t, la mission demande %3 t. Choisis un plus grand vaisseau.</translation>
    </message>
    <message>
        <source>Over budget by %1. Cheaper parts or fewer boosters are needed.</source>
        <translation>Hors budget de %1. Il faut des composants moins chers ou moins de boosters.</translation>
    </message>
    <message>
        <source>Not enough fuel to reach the Moon: tank %1 gal, trip needs %2 gal. Choose a ship with a bigger tank.</source>
        <extracomment>gal is the unit of fuel, US gallons.</extracomment>
        <translation>Pas assez de carburant pour atteindre la Lune : réservoir %1 gal, le voyage demande %2 gal. Choisis un vaisseau avec un plus grand réservoir.</translation>
    </message>
    <message>
        <source>Burn time cannot be judged: the fuel tank or fuel consumption rate in the part data files is too large or too small to compute with. Check the part data files.</source>
        <translation>La durée de combustion ne peut pas être évaluée : le réservoir ou le débit de carburant des fichiers de composant est trop grand ou trop petit pour le calcul. Vérifie les fichiers de composant.</translation>
    </message>
    <message>
        <source>Thrust-to-weight %1 is very high: strong g-forces shake the payload, and you paid for thrust you do not need.</source>
        <translation>Rapport poussée/poids %1 très élevé : de fortes accélérations secouent la charge utile, et tu as payé une poussée dont tu n&apos;as pas besoin.</translation>
    </message>
    <message>
        <source>Less than %1% of the budget is left as a reserve. Real projects keep 10-30% for surprises.</source>
        <translation>Il reste moins de %1% du budget en réserve. Les vrais projets gardent 10 à 30 % pour les imprévus.</translation>
    </message>
    <message>
        <source>Fuel margin only %1%: the Moon landing will start with a low tank.</source>
        <translation>Marge de carburant de %1% seulement : l&apos;alunissage commencera avec un réservoir presque vide.</translation>
    </message>
    <message>
        <source>The ship is almost full: no room for extra instruments if the science team asks.</source>
        <translation>Le vaisseau est presque plein : pas de place pour des instruments en plus si l&apos;équipe scientifique en demande.</translation>
    </message>
    <message>
        <source>Thrust-to-weight in the %1-%2 sweet spot used by real launch vehicles.</source>
        <translation>Rapport poussée/poids dans la zone idéale de %1 à %2, celle des vrais lanceurs.</translation>
    </message>
    <message>
        <source>Healthy budget reserve (%1% or more).</source>
        <translation>Bonne réserve budgétaire (%1% ou plus).</translation>
    </message>
    <message>
        <source>Comfortable fuel margin for the landing.</source>
        <translation>Marge de carburant confortable pour l&apos;alunissage.</translation>
    </message>
    <message>
        <source>MISSION: %1</source>
        <translation>MISSION : %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>Destination : %1</translation>
    </message>
    <message>
        <source>Real-world match: %1</source>
        <translation>Mission réelle comparable : %1</translation>
    </message>
    <message>
        <source>DESIGN: %1 + %2 x %3</source>
        <extracomment>%1 is the space-ship part&apos;s name, %2 the number of boosters, %3 the thruster part&apos;s name.</extracomment>
        <translation>CONCEPTION : %1 + %2 x %3</translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation>RESSOURCES</translation>
    </message>
    <message>
        <source>  Budget    %1 of %2  (left %3)</source>
        <extracomment>The figures after the words line up in a column: keep each word padded to the same width.</extracomment>
        <translation>  Budget      %1 sur %2  (reste %3)</translation>
    </message>
    <message>
        <source>  Mass      %1 t at lift-off (payload %2 t)</source>
        <extracomment>t is tonnes.</extracomment>
        <translation>  Masse       %1 t au décollage (charge utile %2 t)</translation>
    </message>
    <message>
        <source>  Thrust    %1 kN vs weight %2 kN</source>
        <extracomment>kN is kilonewtons.</extracomment>
        <translation>  Poussée     %1 kN contre un poids de %2 kN</translation>
    </message>
    <message>
        <source>  T/W ratio %1  (needs %2 or more)</source>
        <extracomment>T/W is the thrust-to-weight ratio.</extracomment>
        <translation>  Rapport P/P %1  (il faut %2 ou plus)</translation>
    </message>
    <message>
        <source>  Fuel      %1 gal, margin %2%</source>
        <translation>  Carburant   %1 gal, marge %2%</translation>
    </message>
    <message>
        <source>  Burn time %1 s with all engines</source>
        <extracomment>s is seconds.</extracomment>
        <translation>  Combustion  %1 s avec tous les moteurs</translation>
    </message>
    <message>
        <source>REVIEW BOARD</source>
        <translation>COMITÉ D&apos;ÉVALUATION</translation>
    </message>
    <message>
        <source>  GO - no blocking findings.</source>
        <translation>  GO - aucun constat bloquant.</translation>
    </message>
    <message>
        <source>  [RED] %1</source>
        <extracomment>The tag of a finding that blocks the launch.</extracomment>
        <translation>  [ROUGE] %1</translation>
    </message>
    <message>
        <source>  [AMBER] %1</source>
        <extracomment>The tag of a finding that warns.</extracomment>
        <translation>  [ORANGE] %1</translation>
    </message>
    <message>
        <source>  [GREEN] %1</source>
        <extracomment>The tag of a finding that praises.</extracomment>
        <translation>  [VERT] %1</translation>
    </message>
    <message>
        <source>Design score: %1 / %2</source>
        <translation>Score de conception : %1 / %2</translation>
    </message>
    <message>
        <source>Press LAUNCH when the whole team agrees.</source>
        <translation>Appuie sur LANCER quand toute l&apos;équipe est d&apos;accord.</translation>
    </message>
    <message>
        <source>Fix the RED findings before launch.</source>
        <translation>Corrige les constats ROUGES avant le lancement.</translation>
    </message>
</context>
<context>
    <name>ShippedParts</name>
    <message>
        <source>SMALL SCOUT HULL - SPEC SHEET</source>
        <extracomment>The heading of a hull&apos;s data sheet, in capitals.</extracomment>
        <translation>PETIT CORPS ÉCLAIREUR - FICHE TECHNIQUE</translation>
    </message>
    <message>
        <source>Small Scout Hull</source>
        <extracomment>A space-ship hull&apos;s name.</extracomment>
        <translation>Petit corps éclaireur</translation>
    </message>
    <message>
        <source>A light, cheap hull for small satellites.</source>
        <translation>Un corps léger et bon marché pour les petits satellites.</translation>
    </message>
    <message>
        <source>MEDIUM EXPLORER HULL - SPEC SHEET</source>
        <extracomment>The heading of a hull&apos;s data sheet, in capitals.</extracomment>
        <translation>CORPS EXPLORATEUR MOYEN - FICHE TECHNIQUE</translation>
    </message>
    <message>
        <source>Medium Explorer Hull</source>
        <extracomment>A space-ship hull&apos;s name.</extracomment>
        <translation>Corps explorateur moyen</translation>
    </message>
    <message>
        <source>Room for a science orbiter and a long trip.</source>
        <translation>De la place pour un orbiteur scientifique et un long voyage.</translation>
    </message>
    <message>
        <source>LARGE HEAVY-LIFT HULL - SPEC SHEET</source>
        <extracomment>The heading of a hull&apos;s data sheet, in capitals.</extracomment>
        <translation>GRAND CORPS GROS PORTEUR - FICHE TECHNIQUE</translation>
    </message>
    <message>
        <source>Large Heavy-Lift Hull</source>
        <extracomment>A space-ship hull&apos;s name.</extracomment>
        <translation>Grand corps gros porteur</translation>
    </message>
    <message>
        <source>Carries heavy cargo, but it is heavy itself.</source>
        <translation>Il porte de lourdes charges, mais il est lourd lui-même.</translation>
    </message>
    <message>
        <source>LIGHT BOOSTER - SPEC SHEET</source>
        <extracomment>The heading of a booster&apos;s data sheet, in capitals.</extracomment>
        <translation>BOOSTER LÉGER - FICHE TECHNIQUE</translation>
    </message>
    <message>
        <source>Light Booster</source>
        <extracomment>A booster&apos;s name.</extracomment>
        <translation>Booster léger</translation>
    </message>
    <message>
        <source>Small and cheap; use several for a heavy rocket.</source>
        <translation>Petit et bon marché ; prends-en plusieurs pour une fusée lourde.</translation>
    </message>
    <message>
        <source>TWIN-CHAMBER BOOSTER - SPEC SHEET</source>
        <extracomment>The heading of a booster&apos;s data sheet, in capitals.</extracomment>
        <translation>BOOSTER À DEUX CHAMBRES - FICHE TECHNIQUE</translation>
    </message>
    <message>
        <source>Twin-Chamber Booster</source>
        <extracomment>A booster&apos;s name.</extracomment>
        <translation>Booster à deux chambres</translation>
    </message>
    <message>
        <source>Two combustion chambers give three times the push of the light booster.</source>
        <translation>Deux chambres de combustion donnent trois fois la poussée du booster léger.</translation>
    </message>
    <message>
        <source>HEAVY LIFT BOOSTER - SPEC SHEET</source>
        <extracomment>The heading of a booster&apos;s data sheet, in capitals.</extracomment>
        <translation>BOOSTER GROS PORTEUR - FICHE TECHNIQUE</translation>
    </message>
    <message>
        <source>Heavy Lift Booster</source>
        <extracomment>A booster&apos;s name.</extracomment>
        <translation>Booster gros porteur</translation>
    </message>
    <message>
        <source>The strongest push, and the thirstiest.</source>
        <translation>La plus forte poussée, et la plus gourmande.</translation>
    </message>
</context>
<context>
    <name>TClassTableModel</name>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Mission</source>
        <translation>Mission</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Design score</source>
        <translation>Score de conception</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Score final</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Mention</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>landed</source>
        <extracomment>How a mission ended, in the class table; the saved files keep the English word.</extracomment>
        <translation>aluni</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>écrasé</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abandonné</translation>
    </message>
    <message>
        <source>%1 + %2 x %3</source>
        <extracomment>A design in the class results: %1 is the hull, %2 how many boosters, %3 the boosters&apos; name.</extracomment>
        <translation>%1 + %2 x %3</translation>
    </message>
</context>
<context>
    <name>TFlightPlotsView</name>
    <message>
        <source>%1 at %2 s, %3 m/s down, %4 m/s sideways</source>
        <extracomment>A flight&apos;s end for a screen reader: %1 is the event, %2 the time in seconds (s), %3 and %4 the speeds down and sideways in metres per second.</extracomment>
        <translation>%1 à %2 s, %3 m/s vers le bas, %4 m/s de côté</translation>
    </message>
    <message>
        <source>%1 at %2 s</source>
        <extracomment>A flight&apos;s milestone for a screen reader: %1 is the event, %2 the time in seconds (s).</extracomment>
        <translation>%1 à %2 s</translation>
    </message>
    <message>
        <source>%1: not flown.</source>
        <extracomment>%1 is the flight: Launch or Moon flight.</extracomment>
        <translation>%1 : pas de vol.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the flight: Launch or Moon flight; %2 its milestones, one after another.</extracomment>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>no milestones</source>
        <translation>aucune étape</translation>
    </message>
    <message>
        <source>Flight plots</source>
        <translation>Graphiques du vol</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancement</translation>
    </message>
    <message>
        <source>Moon flight</source>
        <translation>Vol vers la Lune</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Orbivane | Mission Control</source>
        <extracomment>The window&apos;s title; Orbivane is the game&apos;s name and stays as it is.</extracomment>
        <translation>Orbivane | Contrôle de mission</translation>
    </message>
    <message>
        <source>Moon flight mission control</source>
        <translation>Contrôle de mission du vol vers la Lune</translation>
    </message>
    <message>
        <source>Game images were not found: %1 is not in %2.</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the folders searched for it.</extracomment>
        <translation>Images du jeu introuvables : %1 n&apos;est pas dans %2.</translation>
    </message>
    <message>
        <source>Game images were not found: %1 is %2.</source>
        <extracomment>%1 is a picture&apos;s path, %2 what is wrong with the file (such as &quot;a folder, not a file&quot;).</extracomment>
        <translation>Images du jeu introuvables : %1 est %2.</translation>
    </message>
    <message>
        <source>Game images were not found: %1 cannot be read (it is damaged or cut short).</source>
        <extracomment>%1 is a picture&apos;s path.</extracomment>
        <translation>Images du jeu introuvables : %1 est illisible (abîmé ou tronqué).</translation>
    </message>
    <message>
        <source>Selected rocket image was not found: %1</source>
        <extracomment>%1 is the picture&apos;s file name.</extracomment>
        <translation>L&apos;image de la fusée choisie est introuvable : %1</translation>
    </message>
</context>
<context>
    <name>TReportForm</name>
    <message>
        <source>Orbivane | Mission Report</source>
        <translation>Orbivane | Rapport de mission</translation>
    </message>
    <message>
        <source>Mission report</source>
        <translation>Rapport de mission</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <extracomment>S is its Alt key.</extracomment>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <extracomment>P is its Alt key.</extracomment>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Orbivane report - %1 - %2.pdf</source>
        <extracomment>A file name: %1 is the mission, %2 the date (yyyy-mm-dd).</extracomment>
        <translation>Rapport Orbivane - %1 - %2.pdf</translation>
    </message>
    <message>
        <source>Orbivane report - %1 - %2 - %3.pdf</source>
        <extracomment>A file name: %1 is the team, %2 the mission, %3 the date (yyyy-mm-dd).</extracomment>
        <translation>Rapport Orbivane - %1 - %2 - %3.pdf</translation>
    </message>
    <message>
        <source>Orbivane report - %1</source>
        <extracomment>%1 is the mission&apos;s name.</extracomment>
        <translation>Rapport Orbivane - %1</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>la page n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The title of a message box that says the report could not be saved or printed.</extracomment>
        <translation>Attention</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Le rapport n&apos;a pas pu être enregistré dans %1 : %2.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé.</translation>
    </message>
</context>
<context>
    <name>TSoundControls</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Ctrl+M turns sound on and off in every window</source>
        <extracomment>Ctrl+M is the key; M alone is the landing mode key in the Moon flight.</extracomment>
        <translation>Ctrl+M coupe et remet le son dans toutes les fenêtres</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Audio guidance</source>
        <translation>Guidage audio</translation>
    </message>
    <message>
        <source>Tones and spoken callouts to fly by ear; S speaks the status</source>
        <extracomment>S is the key that speaks the flight&apos;s status.</extracomment>
        <translation>Des sons et des annonces parlées pour piloter à l&apos;oreille ; S annonce l&apos;état du vol</translation>
    </message>
</context>
<context>
    <name>TTeamNameBox</name>
    <message>
        <source>Your team has no name yet.
Type it in the TEAM NAME box: the class results are saved under it.</source>
        <extracomment>TEAM NAME is the box&apos;s label above the review board.</extracomment>
        <translation>Ton équipe n&apos;a pas encore de nom.
Tape-le dans la case NOM DE L&apos;ÉQUIPE : les résultats de la classe sont enregistrés sous ce nom.</translation>
    </message>
    <message>
        <source>TEAM &amp;NAME  (for the class results)</source>
        <extracomment>N is its Alt key.</extracomment>
        <translation>&amp;NOM DE L&apos;ÉQUIPE  (pour les résultats de la classe)</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nom de l&apos;équipe</translation>
    </message>
    <message>
        <source>Required before launch. A made-up name is fine.</source>
        <translation>Obligatoire avant le lancement. Un nom inventé convient très bien.</translation>
    </message>
    <message>
        <source>A made-up name is fine</source>
        <translation>Un nom inventé convient</translation>
    </message>
</context>
<context>
    <name>TVerdictStrip</name>
    <message numerus="yes">
        <source>%n RED</source>
        <extracomment>A chip above the review board, kept short: the number of RED findings.</extracomment>
        <translation>
            <numerusform>%n ROUGE</numerusform>
            <numerusform>%n ROUGES</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n AMBER</source>
        <extracomment>A chip above the review board, kept short: the number of AMBER findings.</extracomment>
        <translation>
            <numerusform>%n ORANGE</numerusform>
            <numerusform>%n ORANGE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n GREEN</source>
        <extracomment>A chip above the review board, kept short: the number of GREEN findings.</extracomment>
        <translation>
            <numerusform>%n VERT</numerusform>
            <numerusform>%n VERTS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n RED finding</source>
        <translation>
            <numerusform>%n constat rouge</numerusform>
            <numerusform>%n constats rouges</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n RED findings</source>
        <translation>
            <numerusform>%n constat rouge</numerusform>
            <numerusform>%n constats rouges</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n AMBER finding</source>
        <translation>
            <numerusform>%n constat orange</numerusform>
            <numerusform>%n constats orange</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n AMBER findings</source>
        <translation>
            <numerusform>%n constat orange</numerusform>
            <numerusform>%n constats orange</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n GREEN finding</source>
        <translation>
            <numerusform>%n constat vert</numerusform>
            <numerusform>%n constats verts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n GREEN findings</source>
        <translation>
            <numerusform>%n constat vert</numerusform>
            <numerusform>%n constats verts</numerusform>
        </translation>
    </message>
    <message>
        <source>GO</source>
        <extracomment>The review board&apos;s verdict on a chip, kept short.</extracomment>
        <translation>GO</translation>
    </message>
    <message>
        <source>NO-GO</source>
        <translation>NO-GO</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <extracomment>%1 is GO or NO-GO.</extracomment>
        <translation>Verdict : %1</translation>
    </message>
    <message>
        <source>Design score %1 of %2</source>
        <translation>Score de conception : %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TfrmClassResults</name>
    <message>
        <source>Export class results</source>
        <translation>Exporter les résultats de la classe</translation>
    </message>
    <message>
        <source>Orbivane | Class results</source>
        <translation>Orbivane | Résultats de la classe</translation>
    </message>
    <message>
        <source>Filter by team, mission, design, outcome or grade</source>
        <extracomment>The filter looks through every column of the table.</extracomment>
        <translation>Filtrer par équipe, mission, conception, issue ou mention</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporter en &amp;CSV...</translation>
    </message>
    <message>
        <source>Export summary &amp;PDF...</source>
        <translation>Exporter le résumé en &amp;PDF...</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Résultats de la classe</translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation>Résumé de la classe</translation>
    </message>
    <message>
        <source>Skipped files</source>
        <translation>Fichiers ignorés</translation>
    </message>
    <message numerus="yes">
        <source>%n results in %1</source>
        <translation>
            <numerusform>%n résultat dans %1</numerusform>
            <numerusform>%n résultats dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it was not read.</extracomment>
        <translation>%1 ignoré : %2.</translation>
    </message>
    <message>
        <source>The result %1 cannot be read: %2.</source>
        <translation>Le résultat %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>Orbivane | Mission Report | %1</source>
        <extracomment>%1 is the team&apos;s name.</extracomment>
        <translation>Orbivane | Rapport de mission | %1</translation>
    </message>
    <message>
        <source>Orbivane class results - %1.%2</source>
        <extracomment>The file name offered for an export: %1 is the date, %2 the file&apos;s ending (csv, pdf).</extracomment>
        <translation>Orbivane résultats de la classe - %1.%2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved to %1: %2.</source>
        <translation>Le tableau n&apos;a pas pu être enregistré dans %1 : %2.</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The summary could not be saved to %1: %2.</source>
        <translation>Le résumé n&apos;a pas pu être enregistré dans %1 : %2.</translation>
    </message>
    <message>
        <source>Orbivane class results, %1</source>
        <extracomment>The summary page&apos;s title; %1 is the date.</extracomment>
        <translation>Orbivane, résultats de la classe, %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Filtre : %1</translation>
    </message>
    <message>
        <source>Orbivane class results</source>
        <translation>Orbivane, résultats de la classe</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>la page n&apos;a pas pu être dessinée</translation>
    </message>
</context>
<context>
    <name>TfrmGame</name>
    <message>
        <source>Missing picture: %1</source>
        <extracomment>%1 is the picture file&apos;s path.</extracomment>
        <translation>Image manquante : %1</translation>
    </message>
    <message>
        <source>Unreadable picture: %1 (%2)</source>
        <extracomment>%1 is the picture file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>Image illisible : %1 (%2)</translation>
    </message>
    <message>
        <source>Unreadable picture: %1</source>
        <translation>Image illisible : %1</translation>
    </message>
    <message>
        <source>The review board says NO-GO.</source>
        <translation>Le comité d&apos;évaluation dit NO-GO.</translation>
    </message>
    <message>
        <source>Fix the [RED] findings in the review panel first:</source>
        <extracomment>[RED] is the tag of the review board&apos;s blocking findings, as the board writes it.</extracomment>
        <translation>Corrige d&apos;abord les constats [ROUGE] du comité d&apos;évaluation :</translation>
    </message>
    <message>
        <source>Hint: every mission has more than one design that works.</source>
        <translation>Astuce : chaque mission a plus d&apos;une conception qui fonctionne.</translation>
    </message>
    <message>
        <source>Not every role has signed off.
Each player ticks their role in the TEAM GO / NO-GO list when they agree with the design.</source>
        <extracomment>TEAM GO / NO-GO names the sign-off list under the review board.</extracomment>
        <translation>Tous les rôles n&apos;ont pas encore validé.
Chaque joueur coche son rôle dans la liste ÉQUIPE GO / NO-GO quand il est d&apos;accord avec la conception.</translation>
    </message>
    <message>
        <source>Rocket hull</source>
        <translation>Corps de la fusée</translation>
    </message>
    <message>
        <source>Booster</source>
        <translation>Booster</translation>
    </message>
    <message>
        <source>%1 with %2 %3s</source>
        <extracomment>The rocket&apos;s picture: %1 is the hull&apos;s name, %2 the number of boosters, %3 the booster&apos;s name.</extracomment>
        <translation>%1 avec %2 x %3</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A booster&apos;s picture; %1 is the booster&apos;s name.</extracomment>
        <translation>%1 gauche</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>%1 droit</translation>
    </message>
    <message>
        <source>Outer left %1</source>
        <translation>%1 extérieur gauche</translation>
    </message>
    <message>
        <source>Outer right %1</source>
        <translation>%1 extérieur droit</translation>
    </message>
    <message>
        <source>Missing file: %1</source>
        <extracomment>%1 is the part file&apos;s path.</extracomment>
        <translation>Fichier manquant : %1</translation>
    </message>
    <message>
        <source>MISSION DIRECTOR: %1 - %2</source>
        <extracomment>%1 is the mission&apos;s name, %2 where it goes.</extracomment>
        <translation>DIRECTEUR DE MISSION : %1 - %2</translation>
    </message>
    <message>
        <source>Budget cap $%1 million. Payload %2 t. Fuel needed for the trip: %3 US gallons.</source>
        <extracomment>%1 is the budget in millions of dollars, %2 the payload in tonnes (t), %3 the fuel in US gallons.</extracomment>
        <translation>Budget maximal %1 millions de dollars. Charge utile %2 t. Carburant nécessaire pour le voyage : %3 gallons US.</translation>
    </message>
    <message>
        <source>Every choice is a trade: watch the review board on the right.</source>
        <translation>Chaque choix est un compromis : surveille le comité d&apos;évaluation à droite.</translation>
    </message>
    <message>
        <source>&amp;LAUNCH</source>
        <extracomment>The launch button of a design the review board accepts; L is its Alt key.</extracomment>
        <translation>&amp;LANCER</translation>
    </message>
    <message>
        <source>NO-GO</source>
        <translation>NO-GO</translation>
    </message>
    <message>
        <source>Keep the Assets folder next to the program.</source>
        <translation>Garde le dossier Assets à côté du programme.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Mission Lead - budget and schedule</source>
        <translation>Chef de mission - budget et calendrier</translation>
    </message>
    <message>
        <source>Spacecraft Engineer - mass and thrust</source>
        <translation>Ingénieur du vaisseau - masse et poussée</translation>
    </message>
    <message>
        <source>Science Lead - payload and objective</source>
        <translation>Responsable scientifique - charge utile et objectif</translation>
    </message>
    <message>
        <source>Flight &amp; Comms Lead - fuel and landing</source>
        <translation>Chef de vol et radio - carburant et alunissage</translation>
    </message>
    <message>
        <source>Orbivane | Mission Design</source>
        <translation>Orbivane | Conception de la mission</translation>
    </message>
    <message>
        <source>Rocket Build</source>
        <translation>Construction de la fusée</translation>
    </message>
    <message>
        <source>Building site with a crane under a blue sky</source>
        <translation>Chantier avec une grue sous un ciel bleu</translation>
    </message>
    <message>
        <source>Orbivane title logo</source>
        <translation>Logo d&apos;Orbivane</translation>
    </message>
    <message>
        <source>&amp;Base</source>
        <extracomment>Shows the space-ship hulls; B is its Alt key.</extracomment>
        <translation>&amp;Vaisseau</translation>
    </message>
    <message>
        <source>&amp;Thrusters</source>
        <extracomment>Shows the booster types; T is its Alt key.</extracomment>
        <translation>&amp;Propulseurs</translation>
    </message>
    <message>
        <source>Next part</source>
        <translation>Composant suivant</translation>
    </message>
    <message>
        <source>Previous part</source>
        <translation>Composant précédent</translation>
    </message>
    <message>
        <source>Part data sheet</source>
        <translation>Fiche technique du composant</translation>
    </message>
    <message>
        <source>Mission director&apos;s brief</source>
        <translation>Consignes du directeur de mission</translation>
    </message>
    <message>
        <source>&amp;Moon Mission</source>
        <translation>&amp;Mission Lune</translation>
    </message>
    <message>
        <source>&amp;Launch</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>1. MISSION</source>
        <translation>1. MISSION</translation>
    </message>
    <message>
        <source>2. BOOSTERS</source>
        <translation>2. BOOSTERS</translation>
    </message>
    <message>
        <source>CREW</source>
        <extracomment>The number of players, above its list.</extracomment>
        <translation>ÉQUIPAGE</translation>
    </message>
    <message>
        <source>Ship and thrusters: Base / Thrusters and &lt; &gt; on the left.</source>
        <extracomment>Base, Thrusters, &lt; and &gt; are the buttons of the build page.</extracomment>
        <translation>Vaisseau et propulseurs : Vaisseau / Propulseurs et &lt; &gt; à gauche.</translation>
    </message>
    <message>
        <source>3. REVIEW BOARD  (live)</source>
        <translation>3. COMITÉ  (en direct)</translation>
    </message>
    <message>
        <source>4. TEAM GO / NO-GO  (each role signs off)</source>
        <translation>4. ÉQUIPE GO / NO-GO  (chaque rôle valide)</translation>
    </message>
    <message>
        <source>Review board</source>
        <translation>Comité d&apos;évaluation</translation>
    </message>
    <message>
        <source>2 boosters</source>
        <translation>2 boosters</translation>
    </message>
    <message>
        <source>4 boosters</source>
        <translation>4 boosters</translation>
    </message>
    <message>
        <source>1 player (solo)</source>
        <translation>1 joueur (seul)</translation>
    </message>
    <message>
        <source>2 players</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>3 players</source>
        <translation>3 joueurs</translation>
    </message>
    <message>
        <source>4 players</source>
        <translation>4 joueurs</translation>
    </message>
    <message>
        <source>%1  (%2 t, cap $%3 M)</source>
        <extracomment>%1 is the mission&apos;s name, %2 its payload in tonnes (t), %3 its budget cap in millions of dollars.</extracomment>
        <translation>%1  (%2 t, max. %3 M$)</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <extracomment>%1 is the player&apos;s number, %2 the role they sign off for.</extracomment>
        <translation>Joueur %1 : %2</translation>
    </message>
    <message>
        <source>B&amp;rief</source>
        <translation>C&amp;onsignes</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TfrmLaunch</name>
    <message>
        <source>Rocket image file could not be read: %1. Reinstall the Assets folder next to the program.</source>
        <extracomment>%1 is the picture&apos;s path inside the program&apos;s folder.</extracomment>
        <translation>L&apos;image de la fusée n&apos;a pas pu être lue : %1. Réinstalle le dossier Assets à côté du programme.</translation>
    </message>
    <message>
        <source>Orbivane | Launch</source>
        <extracomment>The window&apos;s title; Orbivane is the game&apos;s name and stays as it is.</extracomment>
        <translation>Orbivane | Lancement</translation>
    </message>
    <message>
        <source>ORBIVANE | LAUNCH</source>
        <extracomment>The panel&apos;s title, large capitals; the flight&apos;s status follows it on the same line.</extracomment>
        <translation>ORBIVANE | LANCEMENT</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Start&apos;s, Pause&apos;s, Resume&apos;s and Back&apos;s.</extracomment>
        <translation>Re&amp;commencer</translation>
    </message>
    <message>
        <source>&lt; &amp;Back to design</source>
        <extracomment>A button of 200 pixels; &amp; marks the Alt letter, which must differ from Start&apos;s, Pause&apos;s, Resume&apos;s and Reset&apos;s.</extracomment>
        <translation>&lt; &amp;Retour à la conception</translation>
    </message>
    <message>
        <source>Back to design</source>
        <translation>Retour à la conception</translation>
    </message>
    <message>
        <source>Launch scene</source>
        <translation>Scène du lancement</translation>
    </message>
    <message>
        <source>Fuel gauge</source>
        <translation>Jauge de carburant</translation>
    </message>
    <message>
        <source>&amp;Fast x%1</source>
        <extracomment>A button of 110 pixels over the scene; %1 is how many times faster. &amp; marks the Alt letter.</extracomment>
        <translation>&amp;Accéléré x%1</translation>
    </message>
    <message>
        <source>Fast-forward x%1</source>
        <translation>Accéléré x%1</translation>
    </message>
    <message>
        <source>Runs the climb at four times the speed. Key: F</source>
        <extracomment>F is the key that switches fast-forward; keep the letter.</extracomment>
        <translation>Fait monter la fusée quatre fois plus vite. Touche : F</translation>
    </message>
    <message>
        <source>Orbit reached: &amp;continue to the Moon &gt;</source>
        <extracomment>A button of 330 pixels over the scene; &amp; marks the Alt letter, which must differ from the others&apos;.</extracomment>
        <translation>Orbite atteinte : continuer vers la &amp;Lune &gt;</translation>
    </message>
    <message>
        <source>Orbit reached: continue to the Moon</source>
        <translation>Orbite atteinte : continuer vers la Lune</translation>
    </message>
    <message>
        <source>Rocket image file not found: %1. Keep the Assets folder next to the program.</source>
        <extracomment>%1 is the picture&apos;s path inside the program&apos;s folder.</extracomment>
        <translation>Image de la fusée introuvable : %1. Garde le dossier Assets à côté du programme.</translation>
    </message>
</context>
<context>
    <name>TfrmStart</name>
    <message>
        <source>A rocket on its launch pad at dusk, the full Moon rising</source>
        <extracomment>The start screen&apos;s picture, for a screen reader.</extracomment>
        <translation>Une fusée sur son pas de tir au crépuscule, la pleine Lune se lève</translation>
    </message>
    <message>
        <source>Orbivane title logo</source>
        <extracomment>For a screen reader; &quot;Orbivane&quot; is the game&apos;s name and stays as it is.</extracomment>
        <translation>Logo d&apos;Orbivane</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Class results</source>
        <translation>&amp;Résultats de la classe</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Names the list of languages the game speaks; the letter after &amp; is its Alt key.</extracomment>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of every window; System default follows the computer&apos;s settings</source>
        <extracomment>&quot;System default&quot; as the list&apos;s first entry says it.</extracomment>
        <translation>La langue de toutes les fenêtres ; Langue du système suit les réglages de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language list: the language the computer is set to.</extracomment>
        <translation>Langue du système</translation>
    </message>
</context>
</TS>

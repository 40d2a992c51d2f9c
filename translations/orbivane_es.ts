<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AssetCheck</name>
    <message>
        <source>not a picture that can be read</source>
        <translation>no es una imagen que se pueda leer</translation>
    </message>
    <message>
        <source>not a usable part file: %1</source>
        <extracomment>%1 is why, such as: line 2: the mass &quot;16,5 t&quot; has a comma</extracomment>
        <translation>no es un archivo de pieza válido: %1</translation>
    </message>
    <message numerus="yes">
        <source>All %n pictures and part files were found and read.</source>
        <translation>
            <numerusform>Se ha encontrado y leído el único archivo (%n imagen o archivo de pieza).</numerusform>
            <numerusform>Se han encontrado y leído las %n imágenes y archivos de piezas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files are missing or broken.</source>
        <extracomment>%1 is how many files are missing or broken, %n how many were checked.</extracomment>
        <translation>
            <numerusform>Falta o está dañado %1 de %n archivo.</numerusform>
            <numerusform>Faltan o están dañados %1 de %n archivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Callouts</name>
    <message>
        <source>No lift-off: thrust too low</source>
        <translation>No hay despegue: empuje demasiado bajo</translation>
    </message>
    <message>
        <source>Engine cut-off: out of fuel</source>
        <translation>Motores apagados: sin combustible</translation>
    </message>
    <message>
        <source>Booster separation: on the way to orbit</source>
        <translation>Separación de los propulsores: rumbo a la órbita</translation>
    </message>
    <message>
        <source>Mission lost: the rocket fell back</source>
        <translation>Misión perdida: el cohete ha vuelto a caer</translation>
    </message>
    <message>
        <source>Ready for launch. Hold space to climb</source>
        <translation>Listo para el lanzamiento. Mantén pulsado Espacio para subir</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Ascenso</translation>
    </message>
    <message>
        <source>Orbit. Bring the tone to the reference tone and hold it there</source>
        <translation>Órbita. Lleva el tono hasta el tono de referencia y mantenlo ahí</translation>
    </message>
    <message>
        <source>Orbit captured</source>
        <translation>Órbita fijada</translation>
    </message>
    <message>
        <source>Orbit lost</source>
        <translation>Órbita perdida</translation>
    </message>
    <message>
        <source>Landing. Space brakes, left and right steer</source>
        <translation>Alunizaje. Espacio frena, izquierda y derecha dirigen</translation>
    </message>
    <message>
        <source>Auto landing</source>
        <translation>Alunizaje automático</translation>
    </message>
    <message>
        <source>Manual landing</source>
        <translation>Alunizaje manual</translation>
    </message>
    <message>
        <source>Crash. Mission lost</source>
        <translation>Choque. Misión perdida</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reanudado</translation>
    </message>
    <message>
        <source>No flight</source>
        <translation>Sin vuelo</translation>
    </message>
    <message>
        <source>%1 feet</source>
        <translation>%1 pies</translation>
    </message>
    <message>
        <source>%1 metres, down %2</source>
        <translation>%1 metros, bajando %2</translation>
    </message>
    <message>
        <source>Touchdown, down %1, %2 metres from the pad</source>
        <translation>Toma de contacto, bajando %1, a %2 metros de la plataforma</translation>
    </message>
    <message>
        <source>Countdown, %1</source>
        <translation>Cuenta atrás, %1</translation>
    </message>
    <message>
        <source>Altitude %1 feet, speed %2 metres per second, fuel %3 gallons</source>
        <translation>Altitud %1 pies, velocidad %2 metros por segundo, combustible %3 galones</translation>
    </message>
    <message>
        <source>Ready for launch, fuel %1 percent</source>
        <translation>Listo para el lanzamiento, combustible %1 por ciento</translation>
    </message>
    <message>
        <source>Ascent, %1 percent of the way to orbit, tilt %2 degrees, fuel %3 percent</source>
        <translation>Ascenso, %1 por ciento del camino a la órbita, inclinación %2 grados, combustible %3 por ciento</translation>
    </message>
    <message>
        <source>Orbit %1 kilometres, climbing %2 metres per second, held %3 seconds, fuel %4 percent</source>
        <translation>Órbita %1 kilómetros, subiendo %2 metros por segundo, mantenida %3 segundos, combustible %4 por ciento</translation>
    </message>
    <message>
        <source>Orbit %1 kilometres, sinking %2 metres per second, held %3 seconds, fuel %4 percent</source>
        <translation>Órbita %1 kilómetros, bajando %2 metros por segundo, mantenida %3 segundos, combustible %4 por ciento</translation>
    </message>
    <message>
        <source>Height %1 metres, down %2, %3 metres right of the pad, fuel %4 percent</source>
        <translation>Altura %1 metros, bajando %2, %3 metros a la derecha de la plataforma, combustible %4 por ciento</translation>
    </message>
    <message>
        <source>Height %1 metres, down %2, %3 metres left of the pad, fuel %4 percent</source>
        <translation>Altura %1 metros, bajando %2, %3 metros a la izquierda de la plataforma, combustible %4 por ciento</translation>
    </message>
    <message>
        <source>Mission lost. R flies again</source>
        <translation>Misión perdida. R para volar otra vez</translation>
    </message>
    <message>
        <source>Mission complete. R flies again</source>
        <translation>Misión cumplida. R para volar otra vez</translation>
    </message>
    <message>
        <source>Lift-off</source>
        <translation>Despegue</translation>
    </message>
</context>
<context>
    <name>ClassPlots</name>
    <message>
        <source>No results yet.</source>
        <translation>Todavía no hay resultados.</translation>
    </message>
    <message>
        <source>Grades per mission</source>
        <translation>Calificaciones por misión</translation>
    </message>
    <message>
        <source>Design score against final score</source>
        <translation>Puntuación del diseño frente a puntuación final</translation>
    </message>
    <message>
        <source>design score (dot size: how many teams)</source>
        <translation>puntuación del diseño (tamaño del punto: equipos)</translation>
    </message>
    <message>
        <source>%1: %2 flown, %3 landed, mean score %4</source>
        <extracomment>A design&apos;s bar: %1 is the design&apos;s name, %2 how often it flew, %3 how often it landed, %4 its mean final score.</extracomment>
        <translation>%1: %2 vuelos, %3 alunizajes, puntuación media %4</translation>
    </message>
    <message>
        <source>Most flown designs</source>
        <translation>Diseños más volados</translation>
    </message>
    <message>
        <source>%1: %2 A, %3 B, %4 C, %5 D.</source>
        <extracomment>A mission&apos;s grades: %1 is the mission, %2 to %5 how many teams got each grade.</extracomment>
        <translation>%1: %2 A, %3 B, %4 C, %5 D.</translation>
    </message>
    <message numerus="yes">
        <source>%1 results.</source>
        <extracomment>%1 is how many results, written with the class&apos;s digit grouping.</extracomment>
        <translation>
            <numerusform>%1 resultado.</numerusform>
            <numerusform>%1 resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Most flown: %1 (%2 times).</source>
        <extracomment>%1 is a design, %2 how many times it flew.</extracomment>
        <translation>
            <numerusform>El más volado: %1 (%2 vez).</numerusform>
            <numerusform>El más volado: %1 (%2 veces).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassResultsCli</name>
    <message>
        <source>orbivane: skipped %1: %2</source>
        <extracomment>%1 is a file of the results folder, %2 why it was not read. Keep orbivane.</extracomment>
        <translation>orbivane: se omite %1: %2</translation>
    </message>
    <message>
        <source>orbivane: cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason. Keep orbivane.</extracomment>
        <translation>orbivane: no se puede escribir %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n results to %1.</source>
        <extracomment>%n is how many results, %1 the file written.</extracomment>
        <translation>
            <numerusform>%n resultado escrito en %1.</numerusform>
            <numerusform>%n resultados escritos en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n results to %1; some files were skipped (see above).</source>
        <translation>
            <numerusform>%n resultado escrito en %1; se omitieron algunos archivos (ver arriba).</numerusform>
            <numerusform>%n resultados escritos en %1; se omitieron algunos archivos (ver arriba).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 (see &apos;%2&apos;)</source>
        <extracomment>A wrong command line: %1 says what is wrong, %2 is the command that shows the help.</extracomment>
        <translation>%1 (ver &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>start the game without sound, whatever the settings say</source>
        <translation>inicia el juego sin sonido, sea cual sea la configuración</translation>
    </message>
    <message>
        <source>start the game with audio guidance: the flights&apos; tones and
spoken callouts (Ctrl+M turns all sound on and off)</source>
        <extracomment>Ctrl+M is a key.</extracomment>
        <translation>inicia el juego con guía de audio: los tonos del vuelo y
los avisos hablados (Ctrl+M activa y quita todo el sonido)</translation>
    </message>
    <message>
        <source>speak the language CODE (such as de or pt_BR) instead of the
one the system&apos;s settings ask for</source>
        <extracomment>CODE stands for a language code; keep &quot;de&quot; and &quot;pt_BR&quot;.</extracomment>
        <translation>habla el idioma CODE (por ejemplo de o pt_BR) en lugar del
que pide la configuración del sistema</translation>
    </message>
    <message>
        <source>check that every picture and part file is found and can be
read; print one line for each file that cannot, then exit</source>
        <translation>comprueba que cada imagen y cada archivo de pieza existe y
se puede leer; escribe una línea por cada archivo que
falle y termina</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>start the game with DIR as the class results folder
(instead of the folder the settings give, if any)</source>
        <extracomment>DIR stands for a folder.</extracomment>
        <translation>inicia el juego con DIR como carpeta de resultados de
la clase (en lugar de la carpeta de la configuración,
si la hay)</translation>
    </message>
    <message>
        <source>start the game with NAME as the team name</source>
        <extracomment>NAME stands for the team&apos;s name.</extracomment>
        <translation>inicia el juego con NAME como nombre del equipo</translation>
    </message>
    <message>
        <source>show the class results saved in DIR</source>
        <translation>muestra los resultados de la clase guardados en DIR</translation>
    </message>
    <message>
        <source>write the results saved in DIR to FILE.csv and exit</source>
        <extracomment>DIR stands for a folder, FILE.csv for the file written.</extracomment>
        <translation>escribe los resultados guardados en DIR en FILE.csv
y termina</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is what was typed, as a terminal can show it.</extracomment>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 needs two values</source>
        <translation>%1 necesita dos valores</translation>
    </message>
    <message>
        <source>%1 needs a language code</source>
        <translation>%1 necesita un código de idioma</translation>
    </message>
    <message>
        <source>%1 does not go with the options before it</source>
        <translation>%1 no se puede combinar con las opciones anteriores</translation>
    </message>
    <message>
        <source>%1 needs a name</source>
        <translation>%1 necesita un nombre</translation>
    </message>
    <message>
        <source>Usage: orbivane [OPTION]
Design a Moon rocket, launch it and land it on the Moon.
Without an option the game starts.</source>
        <extracomment>The help&apos;s opening lines. Keep &quot;orbivane&quot;; no line longer than 80 characters.</extracomment>
        <translation>Uso: orbivane [OPCIÓN]
Diseña un cohete lunar, lánzalo y haz que alunice.
Sin opciones, empieza el juego.</translation>
    </message>
    <message>
        <source>Class results (see the README&apos;s &quot;For teachers&quot;):</source>
        <extracomment>Keep the quoted title: it is the README&apos;s own.</extracomment>
        <translation>Resultados de la clase (ver &quot;For teachers&quot; en el README):</translation>
    </message>
    <message>
        <source>Exit status: 0 when all is well; 1 when --check finds a missing or broken file,
when --export-results cannot read DIR or write FILE.csv, when the output cannot be
written, or without a graphical display; 2 for a wrong option.</source>
        <extracomment>The help&apos;s last lines. Keep the options as they are; no line longer than 80 characters.</extracomment>
        <translation>Estado de salida: 0 si todo va bien; 1 si --check encuentra un archivo que
falta o está dañado, si --export-results no puede leer DIR o escribir
FILE.csv, si no se puede escribir la salida o si no hay pantalla gráfica;
2 si una opción es incorrecta.</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;; the game speaks %2</source>
        <extracomment>%1 is the code asked for, %2 the list of codes the game has, such as: en, de, fr</extracomment>
        <translation>idioma desconocido &apos;%1&apos;; el juego habla %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>un archivo que no se puede leer</translation>
    </message>
    <message>
        <source>a link that loops back on itself</source>
        <translation>un enlace que apunta a sí mismo</translation>
    </message>
    <message>
        <source>a link to a file, which is missing</source>
        <translation>un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>a link to %1, which is missing</source>
        <extracomment>%1 is the path the link points to.</extracomment>
        <translation>un enlace a %1, que no existe</translation>
    </message>
    <message>
        <source>not readable (%1)</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>ilegible (%1)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>inexistente</translation>
    </message>
</context>
<context>
    <name>Landing</name>
    <message>
        <source>%1 m/s down, the limit is %2 m/s</source>
        <extracomment>m/s is metres per second.</extracomment>
        <translation>%1 m/s hacia abajo, el límite es %2 m/s</translation>
    </message>
    <message>
        <source>%1 m/s sideways, the limit is %2 m/s</source>
        <translation>%1 m/s de lado, el límite es %2 m/s</translation>
    </message>
    <message>
        <source>%1 m from the pad, the limit is %2 m</source>
        <extracomment>m is metres.</extracomment>
        <translation>a %1 m de la plataforma, el límite es %2 m</translation>
    </message>
</context>
<context>
    <name>LaunchFlight</name>
    <message>
        <source>The rocket&apos;s launch mass must be above 0 kg.</source>
        <translation>La masa del cohete al despegar debe ser mayor que 0 kg.</translation>
    </message>
    <message>
        <source>The rocket&apos;s launch mass must be at most a billion tonnes.</source>
        <translation>La masa del cohete al despegar debe ser como mucho de mil millones de toneladas.</translation>
    </message>
    <message>
        <source>The rocket&apos;s thrust must be at least 0 N and at most a million times its weight.</source>
        <translation>El empuje del cohete debe ser como mínimo de 0 N y como mucho un millón de veces su peso.</translation>
    </message>
    <message>
        <source>The rocket&apos;s fuel tank and fuel consumption rate must not be below 0.</source>
        <translation>El depósito y el consumo de combustible del cohete no pueden ser menores que 0.</translation>
    </message>
</context>
<context>
    <name>LaunchPresenter</name>
    <message>
        <source>ready</source>
        <extracomment>The launch&apos;s state, after &quot;Flight:&quot;.</extracomment>
        <translation>listo</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The launch&apos;s state, after &quot;Flight:&quot;.</extracomment>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>ascending</source>
        <extracomment>The launch&apos;s state, after &quot;Flight:&quot;.</extracomment>
        <translation>subiendo</translation>
    </message>
    <message>
        <source>No liftoff: thrust too low</source>
        <translation>No hay despegue: empuje demasiado bajo</translation>
    </message>
    <message>
        <source>Engine cut-off: out of fuel</source>
        <translation>Motores apagados: sin combustible</translation>
    </message>
    <message>
        <source>MISSION LOST: the rocket fell back</source>
        <translation>MISIÓN PERDIDA: el cohete ha vuelto a caer</translation>
    </message>
    <message>
        <source>Booster separation: on the way to orbit</source>
        <translation>Separación de los propulsores: rumbo a la órbita</translation>
    </message>
    <message>
        <source>, countdown %1</source>
        <extracomment>Part of the launch scene&apos;s description for screen readers; %1 is the seconds left or &quot;LIFTOFF!&quot;.</extracomment>
        <translation>, cuenta atrás %1</translation>
    </message>
    <message>
        <source>, fast-forward x%1</source>
        <extracomment>Part of the launch scene&apos;s description for screen readers; %1 is how many times faster.</extracomment>
        <translation>, avance rápido x%1</translation>
    </message>
    <message>
        <source>not loaded</source>
        <extracomment>The fuel in the launch scene&apos;s description for screen readers.</extracomment>
        <translation>sin cargar</translation>
    </message>
    <message>
        <source>%1 gal</source>
        <extracomment>The fuel in the launch scene&apos;s description for screen readers; gal is US gallons.</extracomment>
        <translation>%1 gal</translation>
    </message>
    <message>
        <source>Distance up: %1 ft</source>
        <extracomment>A reading in the launch panel; %1 is the altitude in feet (ft). Keep it short.</extracomment>
        <translation>Altura: %1 ft</translation>
    </message>
    <message>
        <source>Speed: %1 m/s</source>
        <extracomment>A reading in the launch panel; %1 is the speed in metres per second. Keep it short.</extracomment>
        <translation>Velocidad: %1 m/s</translation>
    </message>
    <message>
        <source>Net accel: %1 m/s^2</source>
        <extracomment>A reading in the launch panel: the acceleration that thrust minus weight gives, in m/s². Keep it short.</extracomment>
        <translation>Acel. neta: %1 m/s^2</translation>
    </message>
    <message>
        <source>Mass %1 t  |  Thrust %2 kN  |  Weight %3 kN  |  T/W %4  |  Boosters separate at %5 ft</source>
        <extracomment>The launch panel&apos;s help line, one line of about 100 characters: %1 mass in tonnes, %2 thrust and %3 weight in kilonewtons, %4 thrust-to-weight, %5 the booster separation altitude in feet.</extracomment>
        <translation>Masa %1 t  |  Empuje %2 kN  |  Peso %3 kN  |  E/P %4  |  Los propulsores se separan a %5 ft</translation>
    </message>
    <message>
        <source>Fuel: not loaded</source>
        <extracomment>Over the fuel gauge, at most as wide as the gauge (about 30 characters).</extracomment>
        <translation>Combustible: sin cargar</translation>
    </message>
    <message>
        <source>Fuel: %1 / %2 US gal</source>
        <extracomment>Over the fuel gauge, at most as wide as the gauge: %1 gallons left of %2 (US gallons).</extracomment>
        <translation>Combustible: %1 / %2 US gal</translation>
    </message>
    <message>
        <source>Thrust must exceed rocket weight (mass x 9.81 N) to lift off. No drag model.</source>
        <extracomment>The launch panel&apos;s help line before a design is loaded, one line of about 100 characters.</extracomment>
        <translation>Para despegar, el empuje debe superar el peso del cohete (masa x 9,81 N). Sin rozamiento del aire.</translation>
    </message>
    <message>
        <source>Flight: %1</source>
        <extracomment>The launch&apos;s status beside the title; %1 is ready, paused or ascending.</extracomment>
        <translation>Vuelo: %1</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Reset&apos;s and Back&apos;s.</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Reset&apos;s and Back&apos;s.</extracomment>
        <translation>Rean&amp;udar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Reset&apos;s and Back&apos;s.</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>LIFTOFF!</source>
        <extracomment>Large, in the middle of the launch scene, when the countdown reaches zero; keep it short.</extracomment>
        <translation>¡DESPEGUE!</translation>
    </message>
    <message>
        <source>Flight status: %1%2, altitude %3 ft, speed %4 m/s, fuel %5%6</source>
        <extracomment>The launch scene described for screen readers: %1 the state, %2 the countdown part or nothing, %3 the altitude in feet, %4 the speed, %5 the fuel, %6 the fast-forward part or nothing.</extracomment>
        <translation>Estado del vuelo: %1%2, altura %3 ft, velocidad %4 m/s, combustible %5%6</translation>
    </message>
</context>
<context>
    <name>MissionCatalogue</name>
    <message>
        <source>Lunar Science Orbiter</source>
        <translation>Orbitador científico lunar</translation>
    </message>
    <message>
        <source>Low lunar orbit</source>
        <translation>Órbita lunar baja</translation>
    </message>
    <message>
        <source>Map the Moon&apos;s surface and search for water ice from a low polar orbit. The orbiter is heavy, and the long trip needs a big fuel tank.</source>
        <translation>Haz un mapa de la superficie de la Luna y busca hielo de agua desde una órbita polar baja. El orbitador pesa mucho y el largo viaje necesita un depósito grande.</translation>
    </message>
    <message>
        <source>NASA Lunar Reconnaissance Orbiter (LRO), launched 2009, still mapping the Moon.</source>
        <translation>Lunar Reconnaissance Orbiter (LRO) de la NASA, lanzado en 2009, que sigue cartografiando la Luna.</translation>
    </message>
    <message>
        <source>Cargo Lander</source>
        <translation>Módulo de carga</translation>
    </message>
    <message>
        <source>Lunar south pole</source>
        <translation>Polo sur lunar</translation>
    </message>
    <message>
        <source>Deliver supplies for a future Moon base near the south pole. Only a large ship can carry the cargo, and it needs a lot of thrust to leave the pad.</source>
        <translation>Lleva suministros para una futura base lunar cerca del polo sur. Solo una nave grande puede con la carga, y necesita mucho empuje para despegar de la plataforma.</translation>
    </message>
    <message>
        <source>NASA Commercial Lunar Payload Services (CLPS) and Artemis cargo landers.</source>
        <translation>Los módulos de carga de los programas Commercial Lunar Payload Services (CLPS) y Artemis de la NASA.</translation>
    </message>
    <message>
        <source>CubeSat Pathfinder</source>
        <translation>CubeSat explorador</translation>
    </message>
    <message>
        <source>Lunar orbit (test flight)</source>
        <translation>Órbita lunar (vuelo de prueba)</translation>
    </message>
    <message>
        <source>Fly a small, cheap test satellite to prove the orbit that future crews will use. Small payload, tight budget.</source>
        <translation>Envía un satélite de prueba pequeño y barato para comprobar la órbita que usarán las futuras tripulaciones. Carga útil pequeña, presupuesto ajustado.</translation>
    </message>
    <message>
        <source>NASA CAPSTONE CubeSat, launched 2022 to test the Gateway near-rectilinear halo orbit.</source>
        <translation>El CubeSat CAPSTONE de la NASA, lanzado en 2022 para probar la órbita de halo casi rectilínea de la estación Gateway.</translation>
    </message>
</context>
<context>
    <name>MissionReport</name>
    <message>
        <source>- [RED] %1</source>
        <extracomment>The tag of a piece of advice from a finding that blocked the launch.</extracomment>
        <translation>- [ROJO] %1</translation>
    </message>
    <message>
        <source>- [AMBER] %1</source>
        <extracomment>The tag of a piece of advice from a finding that warned.</extracomment>
        <translation>- [ÁMBAR] %1</translation>
    </message>
    <message>
        <source>+ [GREEN] %1</source>
        <extracomment>The tag of a piece of advice from a finding that praised.</extracomment>
        <translation>+ [VERDE] %1</translation>
    </message>
    <message>
        <source>The thrust could not be judged: check the part data files.</source>
        <translation>No se pudo valorar el empuje: revisa los archivos de las piezas.</translation>
    </message>
    <message>
        <source>Too little thrust: the rocket cannot leave the pad.</source>
        <translation>Empuje insuficiente: el cohete no puede despegar de la plataforma.</translation>
    </message>
    <message>
        <source>Too little thrust: a sluggish climb wastes fuel fighting gravity.</source>
        <translation>Empuje insuficiente: un ascenso lento gasta combustible luchando contra la gravedad.</translation>
    </message>
    <message>
        <source>Too much thrust: extra boosters cost money and add mass.</source>
        <translation>Demasiado empuje: los propulsores de más cuestan dinero y añaden masa.</translation>
    </message>
    <message>
        <source>Your thrust-to-weight was in the efficient range.</source>
        <translation>Tu relación empuje/peso estaba en la zona eficiente.</translation>
    </message>
    <message>
        <source>Over budget: a cheaper ship or fewer boosters are needed.</source>
        <translation>Por encima del presupuesto: hace falta una nave más barata o menos propulsores.</translation>
    </message>
    <message>
        <source>Little budget reserve. A cheaper ship or fewer boosters would have scored more.</source>
        <translation>Poca reserva de presupuesto. Una nave más barata o menos propulsores habrían sumado más puntos.</translation>
    </message>
    <message>
        <source>You kept a real budget reserve. Agencies cancel missions that overrun.</source>
        <translation>Has guardado una reserva de presupuesto de verdad. Las agencias cancelan las misiones que se pasan del presupuesto.</translation>
    </message>
    <message>
        <source>Not enough fuel for the trip: choose a ship with a bigger tank.</source>
        <translation>No hay combustible suficiente para el viaje: elige una nave con un depósito más grande.</translation>
    </message>
    <message>
        <source>A thin fuel margin left little room for landing corrections.</source>
        <translation>Un margen de combustible escaso dejó poco espacio para corregir el alunizaje.</translation>
    </message>
    <message>
        <source>The big fuel margin made the landing forgiving.</source>
        <translation>El amplio margen de combustible hizo el alunizaje más fácil.</translation>
    </message>
    <message>
        <source>Flight: the lunar phase was not completed (0 / %1).</source>
        <translation>Vuelo: la fase lunar no se completó (0 / %1).</translation>
    </message>
    <message>
        <source>Flight: landed safely with %1% fuel left (%2 / %3).</source>
        <translation>Vuelo: alunizaje seguro con un %1% de combustible restante (%2 / %3).</translation>
    </message>
    <message>
        <source>Flight: the landing failed (0 / %1).</source>
        <translation>Vuelo: el alunizaje falló (0 / %1).</translation>
    </message>
    <message>
        <source>No points lost: a perfect mission.</source>
        <translation>Ningún punto perdido: una misión perfecta.</translation>
    </message>
    <message numerus="yes">
        <source>The design and the flight lost %n points each.</source>
        <translation>
            <numerusform>El diseño y el vuelo perdieron %n punto cada uno.</numerusform>
            <numerusform>El diseño y el vuelo perdieron %n puntos cada uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The flight cost the most points: %n lost in the flight, %1 in the design.</source>
        <translation>
            <numerusform>El vuelo costó más puntos: %n perdido en el vuelo, %1 en el diseño.</numerusform>
            <numerusform>El vuelo costó más puntos: %n perdidos en el vuelo, %1 en el diseño.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The design cost the most points: %n lost in the design, %1 in the flight.</source>
        <translation>
            <numerusform>El diseño costó más puntos: %n perdido en el diseño, %1 en el vuelo.</numerusform>
            <numerusform>El diseño costó más puntos: %n perdidos en el diseño, %1 en el vuelo.</numerusform>
        </translation>
    </message>
    <message>
        <source>WHY: THE DESIGN</source>
        <translation>POR QUÉ: EL DISEÑO</translation>
    </message>
    <message>
        <source>  The board had no finding on budget, thrust or fuel.</source>
        <translation>  El comité no tuvo observaciones sobre presupuesto, empuje ni combustible.</translation>
    </message>
    <message>
        <source>- The orbit was lost: follow the hint bar to the purple ring and hold it there.</source>
        <translation>- Se perdió la órbita: sigue la barra de ayuda hasta el anillo morado y quédate ahí.</translation>
    </message>
    <message>
        <source>- The autopilot was flying: switch it on (M) high up, with fuel left to brake.</source>
        <extracomment>M is the key that switches the autopilot; keep the letter.</extracomment>
        <translation>- Pilotaba el piloto automático: actívalo (M) a buena altura y con combustible para frenar.</translation>
    </message>
    <message>
        <source>- Landing: approach slower than %1 m/s and stay over the pad. Try AUTO mode (M) to watch how the autopilot brakes.</source>
        <extracomment>AUTO is the landing mode&apos;s name on the screen, M the key that switches it; keep both.</extracomment>
        <translation>- Alunizaje: acércate a menos de %1 m/s y quédate sobre la plataforma. Prueba el modo AUTO (M) para ver cómo frena el piloto automático.</translation>
    </message>
    <message>
        <source>+ Your design was good: try the landing again, not a new design.</source>
        <translation>+ Tu diseño era bueno: repite el alunizaje, no hace falta un diseño nuevo.</translation>
    </message>
    <message>
        <source>+ Landed by the autopilot.</source>
        <translation>+ Alunizaje hecho por el piloto automático.</translation>
    </message>
    <message>
        <source>+ Landed by hand at %1 m/s.</source>
        <translation>+ Alunizaje manual a %1 m/s.</translation>
    </message>
    <message>
        <source>- Each %1% of fuel left at touchdown earns a point: save fuel for the landing.</source>
        <translation>- Cada %1% de combustible que quede al tocar el suelo suma un punto: ahorra combustible para el alunizaje.</translation>
    </message>
    <message>
        <source>WHY: THE FLIGHT</source>
        <translation>POR QUÉ: EL VUELO</translation>
    </message>
    <message numerus="yes">
        <source>- Fly the Moon flight to its end: a landing earns %n points and up to %1 more for fuel left.</source>
        <translation>
            <numerusform>- Termina el vuelo a la Luna: un alunizaje suma %n punto y hasta %1 más por el combustible que quede.</numerusform>
            <numerusform>- Termina el vuelo a la Luna: un alunizaje suma %n puntos y hasta %1 más por el combustible que quede.</numerusform>
        </translation>
    </message>
    <message>
        <source>A - Mission of the decade</source>
        <translation>A - La misión de la década</translation>
    </message>
    <message>
        <source>B - Solid success</source>
        <translation>B - Un éxito sólido</translation>
    </message>
    <message>
        <source>C - Success with lessons</source>
        <translation>C - Éxito con lecciones</translation>
    </message>
    <message>
        <source>D - Back to the drawing board</source>
        <translation>D - Vuelta a la mesa de diseño</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>Equipo: %1</translation>
    </message>
    <message>
        <source>MISSION REPORT - %1</source>
        <translation>INFORME DE LA MISIÓN - %1</translation>
    </message>
    <message>
        <source>Final score: %1 / %2   Grade: %3</source>
        <translation>Puntuación final: %1 / %2   Calificación: %3</translation>
    </message>
    <message>
        <source>Design (budget, thrust, fuel): %1 / %2</source>
        <translation>Diseño (presupuesto, empuje, combustible): %1 / %2</translation>
    </message>
    <message>
        <source>Real mission like yours: %1</source>
        <translation>Una misión real como la tuya: %1</translation>
    </message>
    <message>
        <source>Try again: fly the same design and land it with fuel to spare.</source>
        <translation>Inténtalo de nuevo: vuela el mismo diseño y aluniza con combustible de sobra.</translation>
    </message>
    <message>
        <source>Try again: there is more than one good design for every mission.</source>
        <translation>Inténtalo de nuevo: cada misión tiene más de un buen diseño.</translation>
    </message>
    <message>
        <source>- Crash: %1.</source>
        <translation>- Choque: %1.</translation>
    </message>
</context>
<context>
    <name>MoonFlightModel</name>
    <message>
        <source>READY FOR LAUNCH</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>LISTO PARA DESPEGAR</translation>
    </message>
    <message>
        <source>ASCENT</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>ASCENSO</translation>
    </message>
    <message>
        <source>ORBIT CAPTURED</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>ÓRBITA FIJADA</translation>
    </message>
    <message>
        <source>STABILIZE ORBIT</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>ESTABILIZA LA ÓRBITA</translation>
    </message>
    <message>
        <source>AUTO LANDING</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>ALUNIZAJE AUTOMÁTICO</translation>
    </message>
    <message>
        <source>MANUAL LANDING</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>ALUNIZAJE MANUAL</translation>
    </message>
    <message>
        <source>MISSION COMPLETE</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>MISIÓN CUMPLIDA</translation>
    </message>
    <message>
        <source>MISSION LOST</source>
        <extracomment>The Moon flight&apos;s stage, in the status panel; at most about 22 capitals.</extracomment>
        <translation>MISIÓN PERDIDA</translation>
    </message>
    <message>
        <source>HOLD SPACE TO CLIMB (2.5% FUEL/SEC)  |  A / D TO STEER</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; SPACE, A and D are keys.</extracomment>
        <translation>MANTÉN ESPACIO PARA SUBIR (2,5 % DE COMBUSTIBLE/S)  |  A / D PARA GIRAR</translation>
    </message>
    <message>
        <source>ORBIT LOCKED  |  LANDING STARTS AUTOMATICALLY</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters.</extracomment>
        <translation>ÓRBITA FIJADA  |  EL ALUNIZAJE EMPIEZA SOLO</translation>
    </message>
    <message>
        <source>UP + DOWN CANCEL OUT  |  NO THRUST OR FUEL USED</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; UP and DOWN are arrow keys.</extracomment>
        <translation>ARRIBA + ABAJO SE ANULAN  |  NI EMPUJE NI COMBUSTIBLE</translation>
    </message>
    <message>
        <source>AUTO LANDING  |  AUTOPILOT GUIDES TO PAD  |  PRESS M FOR MANUAL</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; M is the key, keep the letter.</extracomment>
        <translation>ALUNIZAJE AUTOMÁTICO  |  EL PILOTO AUTOMÁTICO VA A LA PLATAFORMA  |  M PARA MANUAL</translation>
    </message>
    <message>
        <source>MANUAL  |  SPACE BRAKES AGAINST GRAVITY  |  A / D STEER  |  M = AUTO</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; SPACE, A, D and M are keys.</extracomment>
        <translation>MANUAL  |  ESPACIO FRENA CONTRA LA GRAVEDAD  |  A / D GIRAN  |  M = AUTO</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the facts a screen reader hears about the Moon flight: %1 those so far, %2 the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Flight status: %1</source>
        <extracomment>Said by screen readers; %1 is the stage&apos;s name.</extracomment>
        <translation>Estado del vuelo: %1</translation>
    </message>
    <message>
        <source>altitude %1 m</source>
        <extracomment>Said by screen readers; %1 is the height in metres.</extracomment>
        <translation>altitud %1 m</translation>
    </message>
    <message>
        <source>altitude %1 km</source>
        <translation>altitud %1 km</translation>
    </message>
    <message>
        <source>fuel %1 %</source>
        <extracomment>Said by screen readers; %1 is the fuel left in percent of a full tank.</extracomment>
        <translation>combustible %1 %</translation>
    </message>
    <message>
        <source>lock counting</source>
        <translation>la fijación está contando</translation>
    </message>
    <message>
        <source>not counting: %1</source>
        <translation>no cuenta: %1</translation>
    </message>
    <message>
        <source>leave the flight? ESC or ENTER leaves, any other key flies on</source>
        <extracomment>Said by screen readers; ESC and ENTER are keys.</extracomment>
        <translation>¿salir del vuelo? ESC o INTRO para salir, cualquier otra tecla para seguir volando</translation>
    </message>
    <message>
        <source>paused: press P to resume</source>
        <extracomment>Said by screen readers; P is the key, keep the letter.</extracomment>
        <translation>en pausa: pulsa P para seguir</translation>
    </message>
</context>
<context>
    <name>MoonFrame</name>
    <message>
        <source>MISSION CONTROL  /  01</source>
        <extracomment>Under the game&apos;s name, 9 points, at most about 30 characters.</extracomment>
        <translation>CONTROL DE MISIÓN  /  01</translation>
    </message>
    <message>
        <source>FLIGHT STATUS</source>
        <extracomment>The status panel&apos;s heading, 9 points, at most about 30 characters.</extracomment>
        <translation>ESTADO DEL VUELO</translation>
    </message>
    <message>
        <source>MISSION  /  MOON</source>
        <extracomment>The mission&apos;s route, top right, in a column of 220 pixels: its heading.</extracomment>
        <translation>MISIÓN  /  LUNA</translation>
    </message>
    <message>
        <source>01  LAUNCH  &gt;  02  MOON ORBIT</source>
        <extracomment>The mission&apos;s route, top right, in a column of 220 pixels: its first two steps.</extracomment>
        <translation>01  LANZAMIENTO  &gt;  02  ÓRBITA</translation>
    </message>
    <message>
        <source>03  LANDING</source>
        <extracomment>The mission&apos;s route, top right, in a column of 220 pixels: its last step.</extracomment>
        <translation>03  ALUNIZAJE</translation>
    </message>
    <message>
        <source>ALTITUDE   %1 m</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the height in metres.</extracomment>
        <translation>ALTITUD    %1 m</translation>
    </message>
    <message>
        <source>VERTICAL   %1 m/s</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the downward speed.</extracomment>
        <translation>VERTICAL   %1 m/s</translation>
    </message>
    <message>
        <source>HORIZONTAL %1 m/s</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the sideways speed.</extracomment>
        <translation>HORIZONTAL %1 m/s</translation>
    </message>
    <message>
        <source>MODE: AUTO  (M TO SWITCH)</source>
        <extracomment>The landing mode in the status panel, at most about 30 characters; M is the key, keep the letter.</extracomment>
        <translation>MODO: AUTO  (M PARA CAMBIAR)</translation>
    </message>
    <message>
        <source>MODE: MANUAL  (M TO SWITCH)</source>
        <extracomment>The landing mode in the status panel, at most about 30 characters; M is the key, keep the letter.</extracomment>
        <translation>MODO: MANUAL  (M PARA CAMBIAR)</translation>
    </message>
    <message>
        <source>ALTITUDE   %1 km</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the height in kilometres.</extracomment>
        <translation>ALTITUD    %1 km</translation>
    </message>
    <message>
        <source>CLIMB      %1 km/s</source>
        <extracomment>A reading in the status panel, at most about 30 characters; %1 is the climb rate.</extracomment>
        <translation>SUBIDA     %1 km/s</translation>
    </message>
    <message>
        <source>ALT   %1 km / TARGET %2</source>
        <extracomment>A reading in the orbit&apos;s status panel, at most about 32 characters: %1 the altitude, %2 the target, in km.</extracomment>
        <translation>ALT   %1 km / OBJETIVO %2</translation>
    </message>
    <message>
        <source>RADIAL SPEED %1 m/s</source>
        <extracomment>A reading in the orbit&apos;s status panel, at most about 32 characters; %1 is the speed outwards.</extracomment>
        <translation>VELOCIDAD RADIAL %1 m/s</translation>
    </message>
    <message>
        <source>ORBIT LOCKED - LANDING NEXT</source>
        <extracomment>In the orbit&apos;s status panel, at most about 32 characters.</extracomment>
        <translation>ÓRBITA FIJADA - AHORA ALUNIZAJE</translation>
    </message>
    <message>
        <source>LOCK STABILITY  %1 / %2 s</source>
        <extracomment>In the orbit&apos;s status panel, at most about 32 characters: %1 the seconds held, %2 the seconds needed.</extracomment>
        <translation>ESTABILIDAD  %1 / %2 s</translation>
    </message>
    <message>
        <source>NOT COUNTING: %1</source>
        <extracomment>In the orbit&apos;s status panel, 8 points, at most about 40 characters; %1 says what is missing.</extracomment>
        <translation>NO CUENTA: %1</translation>
    </message>
    <message>
        <source>FUEL REMAINING   %1%</source>
        <extracomment>Over the fuel bar; %1 is the fuel left in percent of a full tank.</extracomment>
        <translation>COMBUSTIBLE RESTANTE   %1 %</translation>
    </message>
    <message>
        <source>LANDING ZONE</source>
        <extracomment>Under the landing pad, 8 points, about 100 pixels.</extracomment>
        <translation>ZONA DE ALUNIZAJE</translation>
    </message>
    <message>
        <source>DISTANCE TO PAD  %1 m</source>
        <extracomment>Over the landing site, at most about 30 characters; %1 is the distance in metres.</extracomment>
        <translation>DISTANCIA A LA PLATAFORMA  %1 m</translation>
    </message>
    <message>
        <source>SUCCESSFUL LANDING</source>
        <extracomment>The end box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation>ALUNIZAJE CON ÉXITO</translation>
    </message>
    <message>
        <source>Touchdown! ENTER: %1   R: fly again</source>
        <extracomment>The end box; ENTER and R are keys, %1 is what ENTER does (close, or open the mission report).</extracomment>
        <translation>¡Contacto! INTRO: %1   R: volar otra vez</translation>
    </message>
    <message>
        <source>close</source>
        <extracomment>What ENTER does in the end box of a practice flight.</extracomment>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>mission report</source>
        <translation>informe de la misión</translation>
    </message>
    <message>
        <source>ORBIT LOST</source>
        <extracomment>The end box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation>ÓRBITA PERDIDA</translation>
    </message>
    <message>
        <source>Left the %1-%2 km orbit. ENTER: %3   R: retry</source>
        <extracomment>The end box: %1 and %2 the safe orbit&apos;s lowest and highest altitude in km, %3 what ENTER does.</extracomment>
        <translation>Has salido de la órbita de %1-%2 km. INTRO: %3   R: reintentar</translation>
    </message>
    <message>
        <source>ENTER: %1   R: retry</source>
        <extracomment>The end box; ENTER and R are keys, %1 is what ENTER does (close, or open the report).</extracomment>
        <translation>INTRO: %1   R: reintentar</translation>
    </message>
    <message>
        <source>MISSION FAILED</source>
        <extracomment>The end box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation>MISIÓN FALLIDA</translation>
    </message>
    <message>
        <source>LEAVE THE FLIGHT?</source>
        <extracomment>The box ESC opens during the flight: its title, 24 points, at most about 25 characters.</extracomment>
        <translation>¿SALIR DEL VUELO?</translation>
    </message>
    <message>
        <source>ESC or ENTER: leave   any other key: fly on</source>
        <extracomment>The box ESC opens during the flight; ESC and ENTER are keys.</extracomment>
        <translation>ESC o INTRO: salir   otra tecla: seguir volando</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <extracomment>The pause box&apos;s title, 24 points, at most about 25 characters.</extracomment>
        <translation>EN PAUSA</translation>
    </message>
    <message>
        <source>The flight is on hold.   P: resume   ESC: leave</source>
        <extracomment>The pause box; P and ESC are keys.</extracomment>
        <translation>El vuelo está en espera.   P: seguir   ESC: salir</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A line of the end box after a crash; %1 is a landing limit the touchdown broke, with its figures.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Too hard or off the pad.</source>
        <translation>Demasiado fuerte o fuera de la plataforma.</translation>
    </message>
    <message>
        <source>HOW TO PLAY</source>
        <extracomment>The help box&apos;s title, 22 points.</extracomment>
        <translation>CÓMO SE JUEGA</translation>
    </message>
    <message>
        <source>1  LAUNCH</source>
        <extracomment>A heading of the help box.</extracomment>
        <translation>1  LANZAMIENTO</translation>
    </message>
    <message>
        <source>SPACE</source>
        <extracomment>A key&apos;s name on a key cap of 58 pixels, 9 points: at most about 7 capitals.</extracomment>
        <translation>ESPACIO</translation>
    </message>
    <message>
        <source>Hold to launch. Release when orbit begins.</source>
        <extracomment>A line of the help box, beside the SPACE key cap: at most about 65 characters.</extracomment>
        <translation>Mantén para despegar. Suelta cuando empiece la órbita.</translation>
    </message>
    <message>
        <source>2  STAY IN MOON ORBIT</source>
        <extracomment>A heading of the help box.</extracomment>
        <translation>2  MANTENTE EN ÓRBITA LUNAR</translation>
    </message>
    <message>
        <source>UP</source>
        <extracomment>A key&apos;s name (the up arrow) on a key cap of 58 pixels, 9 points: at most about 7 capitals.</extracomment>
        <translation>ARRIBA</translation>
    </message>
    <message>
        <source>DOWN</source>
        <extracomment>A key&apos;s name (the down arrow) on a key cap of 58 pixels, 9 points: at most about 7 capitals.</extracomment>
        <translation>ABAJO</translation>
    </message>
    <message>
        <source>Tap to target %1 km. Safe range: %2-%3 km.</source>
        <extracomment>A line of the help box beside two key caps, at most about 55 characters: %1 the target altitude, %2 and %3 the safe range&apos;s lowest and highest altitude, in km.</extracomment>
        <translation>Toca para apuntar a %1 km. Zona segura: %2-%3 km.</translation>
    </message>
    <message>
        <source>Climbing too fast? Tap DOWN. Falling? Tap UP.</source>
        <extracomment>A line of the help box, at most about 65 characters; UP and DOWN are arrow keys.</extracomment>
        <translation>¿Subes muy rápido? Toca ABAJO. ¿Caes? Toca ARRIBA.</translation>
    </message>
    <message>
        <source>Hold the purple orbit steady for %1 seconds.</source>
        <extracomment>A line of the help box, at most about 65 characters; %1 is a number of seconds.</extracomment>
        <translation>Mantén estable la órbita morada durante %1 segundos.</translation>
    </message>
    <message>
        <source>Tap UP or DOWN alone (%1% fuel/sec); pressing both cancels for free.</source>
        <extracomment>A line of the help box, at most about 65 characters; %1 is the fuel a held key burns, in percent a second.</extracomment>
        <translation>ARRIBA o ABAJO: %1 % de combustible/s; las dos juntas: gratis.</translation>
    </message>
    <message>
        <source>3  CHOOSE YOUR LANDING MODE</source>
        <extracomment>A heading of the help box.</extracomment>
        <translation>3  ELIGE EL MODO DE ALUNIZAJE</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The key that switches the landing mode, on a key cap; keep the letter M.</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>During landing, press to switch between AUTO and MANUAL.</source>
        <extracomment>A line of the help box, at most about 65 characters; AUTO and MANUAL are the landing modes.</extracomment>
        <translation>Durante el alunizaje, pulsa para cambiar entre AUTO y MANUAL.</translation>
    </message>
    <message>
        <source>AUTO: autopilot guides to the pad and manages braking.</source>
        <extracomment>A line of the help box, at most about 75 characters.</extracomment>
        <translation>AUTO: el piloto automático va a la plataforma y frena solo.</translation>
    </message>
    <message>
        <source>MANUAL: SPACE brakes against gravity; A / D or arrows steer.</source>
        <extracomment>A line of the help box, at most about 75 characters; SPACE, A and D are keys.</extracomment>
        <translation>MANUAL: ESPACIO frena contra la gravedad; A / D o flechas giran.</translation>
    </message>
    <message>
        <source>Land on the pad below %1 m/s down and %2 m/s sideways.</source>
        <extracomment>A line of the help box, at most about 75 characters: %1 the highest speed down, %2 sideways, in m/s.</extracomment>
        <translation>Aluniza en la plataforma a menos de %1 m/s hacia abajo y %2 m/s de lado.</translation>
    </message>
    <message>
        <source>R  RESTART</source>
        <extracomment>The help box&apos;s foot, left half; R is the key, keep the letter.</extracomment>
        <translation>R  REINICIAR</translation>
    </message>
    <message>
        <source>A smooth landing beats a fast one.</source>
        <extracomment>The help box&apos;s foot, right half: at most about 40 characters.</extracomment>
        <translation>Mejor un alunizaje suave que uno rápido.</translation>
    </message>
</context>
<context>
    <name>MoonLayout</name>
    <message>
        <source>UP: RAISE ALTITUDE     DOWN: LOWER ALTITUDE     HOLD PURPLE TRACK</source>
        <extracomment>Under the Moon&apos;s orbit, one line of at most about 80 characters; UP and DOWN are arrow keys.</extracomment>
        <translation>ARRIBA: SUBIR     ABAJO: BAJAR     SIGUE LA TRAYECTORIA MORADA</translation>
    </message>
    <message>
        <source>MOON ORBIT CAPTURED  /  STARTING LANDING</source>
        <extracomment>Under the Moon&apos;s orbit once it is captured, one line of at most about 60 characters.</extracomment>
        <translation>ÓRBITA LUNAR FIJADA  /  EMPIEZA EL ALUNIZAJE</translation>
    </message>
    <message>
        <source>MOON ORBIT  /  TARGET %1 KM</source>
        <extracomment>Just below the Moon in orbit, at most about 35 characters; %1 is the target altitude in km.</extracomment>
        <translation>ÓRBITA LUNAR  /  OBJETIVO %1 KM</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>orbivane needs a graphical display; set DISPLAY or WAYLAND_DISPLAY</source>
        <extracomment>Printed in a terminal; keep orbivane, DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation>orbivane necesita una pantalla gráfica; define DISPLAY o WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>OrbitGuide</name>
    <message>
        <source>%1% FUEL/SEC WHILE HELD</source>
        <extracomment>The end of an orbit hint: what holding UP or DOWN costs; %1 is a percentage of a full tank.</extracomment>
        <translation>%1 % DE COMBUSTIBLE/S MIENTRAS PULSAS</translation>
    </message>
    <message>
        <source>NEAR TARGET  |  RELEASE KEYS AND LET THE ROCKET SETTLE</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; &quot;|&quot; separates its parts.</extracomment>
        <translation>CERCA DEL OBJETIVO  |  SUELTA LAS TECLAS Y DEJA QUE EL COHETE SE ESTABILICE</translation>
    </message>
    <message>
        <source>ON COURSE  |  RELEASE KEYS AND COAST UP TO %1 KM</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is the target altitude in km.</extracomment>
        <translation>EN RUMBO  |  SUELTA LAS TECLAS Y SUBE POR INERCIA HASTA %1 KM</translation>
    </message>
    <message>
        <source>ON COURSE  |  RELEASE KEYS AND COAST DOWN TO %1 KM</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is the target altitude in km.</extracomment>
        <translation>EN RUMBO  |  SUELTA LAS TECLAS Y BAJA POR INERCIA HASTA %1 KM</translation>
    </message>
    <message>
        <source>HOLD STEADY  |  INSIDE THE LOCK WINDOW  |  KEEP THE KEYS RELEASED</source>
        <extracomment>The Moon flight&apos;s hint bar, one line of at most about 90 characters; &quot;|&quot; separates its parts.</extracomment>
        <translation>AGUANTA  |  DENTRO DE LA VENTANA DE FIJACIÓN  |  NO PULSES NINGUNA TECLA</translation>
    </message>
    <message>
        <source>BELOW TARGET  |  TAP UP TO RAISE ORBIT  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation>POR DEBAJO DEL OBJETIVO  |  TOCA ARRIBA PARA SUBIR LA ÓRBITA  |  %1</translation>
    </message>
    <message>
        <source>FALLING  |  TAP UP TO SLOW  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation>CAYENDO  |  TOCA ARRIBA PARA FRENAR  |  %1</translation>
    </message>
    <message>
        <source>ABOVE TARGET  |  TAP DOWN TO LOWER ORBIT  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation>POR ENCIMA DEL OBJETIVO  |  TOCA ABAJO PARA BAJAR LA ÓRBITA  |  %1</translation>
    </message>
    <message>
        <source>CLIMBING  |  TAP DOWN TO SLOW  |  %1</source>
        <extracomment>The Moon flight&apos;s hint bar, at most about 90 characters; %1 is what a held key costs.</extracomment>
        <translation>SUBIENDO  |  TOCA ABAJO PARA FRENAR  |  %1</translation>
    </message>
    <message>
        <source>LOCK: within %1 km of %2 km and under %3 m/s</source>
        <extracomment>In the orbit&apos;s status panel (8 points, about 40 characters at most) and said by screen readers: %1 the tolerance and %2 the target altitude in km, %3 the highest radial speed in m/s.</extracomment>
        <translation>FIJAR: %2 km ± %1 km, bajo %3 m/s</translation>
    </message>
    <message>
        <source>NOT WITHIN %1 km, OVER %2 m/s</source>
        <extracomment>Why the orbit lock does not count, after &quot;NOT COUNTING:&quot; (8 points, about 30 characters at most): %1 the tolerance in km, %2 the highest radial speed in m/s.</extracomment>
        <translation>FUERA DE ± %1 km, MÁS DE %2 m/s</translation>
    </message>
    <message>
        <source>NOT WITHIN %1 km</source>
        <extracomment>Why the orbit lock does not count, after &quot;NOT COUNTING:&quot;; %1 is the tolerance in km.</extracomment>
        <translation>FUERA DE ± %1 km</translation>
    </message>
    <message>
        <source>OVER %1 m/s</source>
        <extracomment>Why the orbit lock does not count, after &quot;NOT COUNTING:&quot;; %1 is the highest radial speed in m/s.</extracomment>
        <translation>MÁS DE %1 m/s</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <source>the name</source>
        <extracomment>The fields of a part file, as a fault names them: &quot;the mass &quot;16 tonnes&quot; is not a number.&quot;</extracomment>
        <translation>el nombre</translation>
    </message>
    <message>
        <source>it gives no name (a line such as %1 is needed).</source>
        <translation>no da ningún nombre (hace falta una línea como %1).</translation>
    </message>
    <message>
        <source>the mass</source>
        <translation>la masa</translation>
    </message>
    <message>
        <source>it gives no mass (a line such as %1 is needed).</source>
        <translation>no da ninguna masa (hace falta una línea como %1).</translation>
    </message>
    <message>
        <source>t or kg</source>
        <translation>t o kg</translation>
    </message>
    <message>
        <source>the payload</source>
        <translation>la carga útil</translation>
    </message>
    <message>
        <source>it gives no payload (a line such as %1 is needed).</source>
        <translation>no da ninguna carga útil (hace falta una línea como %1).</translation>
    </message>
    <message>
        <source>the fuel tank</source>
        <translation>el depósito</translation>
    </message>
    <message>
        <source>it gives no fuel tank (a line such as %1 is needed).</source>
        <translation>no da ningún depósito (hace falta una línea como %1).</translation>
    </message>
    <message>
        <source>the thrust</source>
        <translation>el empuje</translation>
    </message>
    <message>
        <source>it gives no thrust (a line such as %1 is needed).</source>
        <translation>no da ningún empuje (hace falta una línea como %1).</translation>
    </message>
    <message>
        <source>N or kN</source>
        <translation>N o kN</translation>
    </message>
    <message>
        <source>the burn rate</source>
        <translation>el consumo de combustible</translation>
    </message>
    <message>
        <source>it gives no burn rate (a line such as %1 is needed).</source>
        <translation>no da ningún consumo de combustible (hace falta una línea como %1).</translation>
    </message>
    <message>
        <source>the cost</source>
        <translation>el coste</translation>
    </message>
    <message>
        <source>it gives no cost (a line such as %1 is needed).</source>
        <translation>no da ningún coste (hace falta una línea como %1).</translation>
    </message>
    <message>
        <source>has a comma that does not group thousands (decimals take a point)</source>
        <translation>tiene una coma que no separa miles (los decimales van con punto)</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>no se puede leer.</translation>
    </message>
    <message>
        <source>has a sign; a part file gives every figure without one</source>
        <translation>tiene signo; un archivo de pieza da cada cifra sin signo</translation>
    </message>
    <message>
        <source>is written with an exponent; write the number out in full</source>
        <translation>usa exponente; escribe el número completo</translation>
    </message>
    <message>
        <source>holds more than one number</source>
        <translation>contiene más de un número</translation>
    </message>
    <message>
        <source>is in a unit the game does not know here; write %1</source>
        <extracomment>%1 names the units the field may take, such as &quot;t or kg&quot;.</extracomment>
        <translation>está en una unidad que el juego no conoce aquí; escribe %1</translation>
    </message>
    <message>
        <source>the name is empty.</source>
        <translation>el nombre está vacío.</translation>
    </message>
    <message>
        <source>%1 %2 %3.</source>
        <extracomment>%1 is a field such as &quot;the mass&quot;, %2 its value as the file writes it, %3 what is wrong with it, such as &quot;is not a number&quot;.</extracomment>
        <translation>%1 %2 %3.</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>como mucho %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>como mínimo %1</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: %1 of a part is %3.</source>
        <extracomment>%1 is a field such as &quot;the mass&quot;, %2 its value as the file writes it, %3 the limit, such as &quot;at most 10,000 t&quot;.</extracomment>
        <translation>%1 %2 está fuera de rango: %1 de una pieza es %3.</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters.</source>
        <translation>la línea tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>the line holds a figure of more than %1 digits, too long to read.</source>
        <translation>la línea contiene una cifra de más de %1 dígitos, demasiado larga para leerla.</translation>
    </message>
    <message>
        <source>%1 is given a second time (first on line %2).</source>
        <translation>%1 aparece por segunda vez (la primera en la línea %2).</translation>
    </message>
    <message>
        <source>it is larger than %1 KB; a part file is a few lines of text.</source>
        <extracomment>KB is kilobytes.</extracomment>
        <translation>ocupa más de %1 KB; un archivo de pieza son unas pocas líneas de texto.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line&apos;s number in the part file, %2 what is wrong with it.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>it is missing.</source>
        <translation>no existe.</translation>
    </message>
    <message>
        <source>Part data file %1 is missing.</source>
        <translation>Falta el archivo de la pieza %1.</translation>
    </message>
    <message>
        <source>it is %1.</source>
        <extracomment>%1 is what the path is instead of a readable file, such as &quot;a folder, not a file&quot;.</extracomment>
        <translation>es %1.</translation>
    </message>
    <message>
        <source>Part data file %1 cannot be used: %2</source>
        <extracomment>%1 is the part file&apos;s path, %2 why it cannot be used.</extracomment>
        <translation>No se puede usar el archivo de la pieza %1: %2</translation>
    </message>
    <message>
        <source>it gives no mass above 0 (a line such as &quot;Mass: 21,000 kg&quot; is needed).</source>
        <translation>no da ninguna masa mayor que 0 (hace falta una línea como «Mass: 21,000 kg»).</translation>
    </message>
    <message>
        <source>it gives no cost above 0 (a line such as &quot;Cost: $25,000,000&quot; is needed).</source>
        <translation>no da ningún coste mayor que 0 (hace falta una línea como «Cost: $25,000,000»).</translation>
    </message>
    <message>
        <source>it gives no mass and no cost above 0 (lines such as &quot;Mass: 21,000 kg&quot; and &quot;Cost: $25,000,000&quot; are needed).</source>
        <translation>no da ni masa ni coste mayores que 0 (hacen falta líneas como «Mass: 21,000 kg» y «Cost: $25,000,000»).</translation>
    </message>
</context>
<context>
    <name>PartSheet</name>
    <message>
        <source>Space-ship</source>
        <extracomment>The caption of a hull&apos;s name on its data sheet.</extracomment>
        <translation>Nave</translation>
    </message>
    <message>
        <source>Thruster</source>
        <extracomment>The caption of a booster&apos;s name on its data sheet.</extracomment>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Structural mass</source>
        <translation>Masa estructural</translation>
    </message>
    <message>
        <source>Maximum payload mass</source>
        <translation>Carga útil máxima</translation>
    </message>
    <message>
        <source>Fuel tank</source>
        <extracomment>How much fuel the hull&apos;s tank holds.</extracomment>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>A booster&apos;s mass.</extracomment>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Thrust force</source>
        <translation>Fuerza de empuje</translation>
    </message>
    <message>
        <source>Fuel consumption rate</source>
        <translation>Consumo de combustible</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>The price of the part.</extracomment>
        <translation>Coste</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a part&apos;s data sheet: %1 is its caption (Mass, Cost, ...), %2 its value.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Time (s)</source>
        <extracomment>The time axis of a chart; s is seconds.</extracomment>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>No launch was recorded.</source>
        <translation>No se registró ningún lanzamiento.</translation>
    </message>
    <message>
        <source>The Moon flight did not start.</source>
        <translation>El vuelo a la Luna no empezó.</translation>
    </message>
    <message>
        <source>Launch: altitude and speed</source>
        <translation>Lanzamiento: altura y velocidad</translation>
    </message>
    <message>
        <source>Altitude (ft)</source>
        <extracomment>ft is feet.</extracomment>
        <translation>Altura (ft)</translation>
    </message>
    <message>
        <source>Speed (m/s)</source>
        <extracomment>m/s is metres per second.</extracomment>
        <translation>Velocidad (m/s)</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Fuel (%1)</source>
        <extracomment>The fuel axis; %1 is its unit (US gal or %).</extracomment>
        <translation>Combustible (%1)</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <source>Moon flight: altitude</source>
        <translation>Vuelo a la Luna: altitud</translation>
    </message>
    <message>
        <source>Altitude (km)</source>
        <extracomment>km is kilometres.</extracomment>
        <translation>Altitud (km)</translation>
    </message>
    <message>
        <source>safe %1-%2 km</source>
        <extracomment>The band of safe orbit heights: %1 and %2 are its lowest and highest kilometres.</extracomment>
        <translation>segura %1-%2 km</translation>
    </message>
    <message>
        <source>target %1 km</source>
        <extracomment>The target orbit height in kilometres.</extracomment>
        <translation>objetivo %1 km</translation>
    </message>
    <message>
        <source>Landing: descent speed over height</source>
        <translation>Alunizaje: velocidad de descenso según la altura</translation>
    </message>
    <message>
        <source>Height above the pad (m)</source>
        <extracomment>m is metres.</extracomment>
        <translation>Altura sobre la plataforma (m)</translation>
    </message>
    <message>
        <source>Descent speed (m/s)</source>
        <extracomment>m/s is metres per second.</extracomment>
        <translation>Velocidad de descenso (m/s)</translation>
    </message>
    <message>
        <source>The landing was not reached.</source>
        <translation>No se llegó al alunizaje.</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Descenso</translation>
    </message>
    <message>
        <source>%1 %2 m/s</source>
        <extracomment>The touchdown&apos;s mark: %1 is Touchdown or Crash, %2 the descent speed in metres per second.</extracomment>
        <translation>%1 %2 m/s</translation>
    </message>
    <message>
        <source>limit %1 m/s</source>
        <extracomment>The highest safe touchdown speed in metres per second.</extracomment>
        <translation>límite %1 m/s</translation>
    </message>
    <message>
        <source>Lift-off</source>
        <translation>Despegue</translation>
    </message>
    <message>
        <source>Cut-off</source>
        <extracomment>The engines stopped.</extracomment>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Fall-back</source>
        <extracomment>The rocket fell back.</extracomment>
        <translation>Caída</translation>
    </message>
    <message>
        <source>Separation</source>
        <extracomment>The boosters separated.</extracomment>
        <translation>Separación</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The orbit began.</extracomment>
        <translation>Órbita</translation>
    </message>
    <message>
        <source>Captured</source>
        <extracomment>The orbit was captured.</extracomment>
        <translation>Fijada</translation>
    </message>
    <message>
        <source>Orbit lost</source>
        <translation>Órbita perdida</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The automatic landing mode was chosen.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>The manual landing mode was chosen.</extracomment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Touchdown</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Choque</translation>
    </message>
    <message>
        <source>Launch: fuel</source>
        <extracomment>The title of the chart of the fuel left during the launch.</extracomment>
        <translation>Lanzamiento: combustible</translation>
    </message>
    <message>
        <source>US gal</source>
        <extracomment>US gal is US gallons.</extracomment>
        <translation>US gal</translation>
    </message>
    <message>
        <source>Moon flight: fuel</source>
        <translation>Vuelo a la Luna: combustible</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type in the save dialog; keep (*.pdf) as it is.</extracomment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <extracomment>A file type in the save dialog; keep (*.png) as it is.</extracomment>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <extracomment>Why a report could not be saved: %1 and %2 are numbers of bytes.</extracomment>
        <translation>solo se pudieron escribir %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Guardar el informe</translation>
    </message>
</context>
<context>
    <name>ResultFolder</name>
    <message>
        <source>too large to be a class result</source>
        <translation>demasiado grande para ser un resultado de la clase</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
</context>
<context>
    <name>ResultJson</name>
    <message>
        <source>the field &quot;%1&quot; is missing</source>
        <extracomment>%1 is the field&apos;s name in the file, as the file spells it.</extracomment>
        <translation>falta el campo «%1»</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is not what it should be</source>
        <translation>el campo «%1» no tiene la forma correcta</translation>
    </message>
    <message>
        <source>the flight trace&apos;s columns differ in length</source>
        <translation>las columnas del registro del vuelo no tienen la misma longitud</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not readable as JSON (%1)</source>
        <extracomment>%1 is the JSON reader&apos;s own reason.</extracomment>
        <translation>no se puede leer como JSON (%1)</translation>
    </message>
    <message>
        <source>not an Orbivane class result</source>
        <translation>no es un resultado de clase de Orbivane</translation>
    </message>
    <message>
        <source>a class result of version %1; this Orbivane reads version %2</source>
        <extracomment>%1 and %2 are the file format&apos;s version numbers.</extracomment>
        <translation>un resultado de clase de la versión %1; este Orbivane lee la versión %2</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <extracomment>%1 is what is wrong, such as: the field &quot;team&quot; is missing</extracomment>
        <translation>dañado: %1</translation>
    </message>
</context>
<context>
    <name>ResultWriter</name>
    <message>
        <source>the results folder %1 does not exist</source>
        <translation>la carpeta de resultados %1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>Your class result was not saved: %1.</source>
        <extracomment>%1 is the reason, such as: the results folder /srv/class does not exist</extracomment>
        <translation>Tu resultado de clase no se ha guardado: %1.</translation>
    </message>
</context>
<context>
    <name>ReviewBoard</name>
    <message>
        <source>Thrust-to-weight cannot be judged: a mass or thrust in the part data files is too large to compute with. Check the part data files.</source>
        <translation>No se puede valorar la relación empuje/peso: una masa o un empuje de los archivos de las piezas es demasiado grande para calcular. Revisa los archivos de las piezas.</translation>
    </message>
    <message>
        <source>Thrust-to-weight %1: the rocket weighs more than its engines can lift, so it will not leave the pad. Add boosters or choose stronger thrusters.</source>
        <translation>Relación empuje/peso %1: el cohete pesa más de lo que sus motores pueden levantar, así que no despegará. Añade propulsores o elige motores más potentes.</translation>
    </message>
    <message>
        <source>Thrust-to-weight %1 is below %2: the rocket climbs so slowly that gravity eats the fuel (&quot;gravity losses&quot;).</source>
        <translation>La relación empuje/peso %1 está por debajo de %2: el cohete sube tan despacio que la gravedad se come el combustible («pérdidas por gravedad»).</translation>
    </message>
    <message>
        <source>Payload too heavy: %1 carries at most %2 t, the mission needs %3 t. Choose a bigger ship.</source>
        <extracomment>%1 is the name of a space-ship part, %2 and %3 are masses in tonnes.</extracomment>
        <translation>Carga útil demasiado pesada: %1 lleva como mucho %2 t y la misión necesita %3 t. Elige una nave más grande.</translation>
    </message>
    <message>
        <source>Over budget by %1. Cheaper parts or fewer boosters are needed.</source>
        <translation>Te pasas del presupuesto en %1. Hacen falta piezas más baratas o menos propulsores.</translation>
    </message>
    <message>
        <source>Not enough fuel to reach the Moon: tank %1 gal, trip needs %2 gal. Choose a ship with a bigger tank.</source>
        <extracomment>gal is the unit of fuel, US gallons.</extracomment>
        <translation>No hay combustible suficiente para llegar a la Luna: depósito de %1 gal, el viaje necesita %2 gal. Elige una nave con un depósito más grande.</translation>
    </message>
    <message>
        <source>Burn time cannot be judged: the fuel tank or fuel consumption rate in the part data files is too large or too small to compute with. Check the part data files.</source>
        <translation>No se puede valorar el tiempo de combustión: el depósito o el consumo de combustible de los archivos de las piezas es demasiado grande o pequeño para calcular. Revisa los archivos de las piezas.</translation>
    </message>
    <message>
        <source>Thrust-to-weight %1 is very high: strong g-forces shake the payload, and you paid for thrust you do not need.</source>
        <translation>Relación empuje/peso %1 muy alta: las fuertes fuerzas g sacuden la carga útil, y has pagado un empuje que no necesitas.</translation>
    </message>
    <message>
        <source>Less than %1% of the budget is left as a reserve. Real projects keep 10-30% for surprises.</source>
        <translation>Queda menos del %1% del presupuesto como reserva. Los proyectos reales guardan un 10-30 % para imprevistos.</translation>
    </message>
    <message>
        <source>Fuel margin only %1%: the Moon landing will start with a low tank.</source>
        <translation>Margen de combustible de solo el %1%: el alunizaje empezará con el depósito casi vacío.</translation>
    </message>
    <message>
        <source>The ship is almost full: no room for extra instruments if the science team asks.</source>
        <translation>La nave va casi llena: no hay sitio para más instrumentos si el equipo científico los pide.</translation>
    </message>
    <message>
        <source>Thrust-to-weight in the %1-%2 sweet spot used by real launch vehicles.</source>
        <translation>Relación empuje/peso en la zona ideal de %1-%2 que usan los cohetes reales.</translation>
    </message>
    <message>
        <source>Healthy budget reserve (%1% or more).</source>
        <translation>Buena reserva de presupuesto (%1% o más).</translation>
    </message>
    <message>
        <source>Comfortable fuel margin for the landing.</source>
        <translation>Margen de combustible cómodo para el alunizaje.</translation>
    </message>
    <message>
        <source>MISSION: %1</source>
        <translation>MISIÓN: %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>Destino: %1</translation>
    </message>
    <message>
        <source>Real-world match: %1</source>
        <translation>Misión real parecida: %1</translation>
    </message>
    <message>
        <source>DESIGN: %1 + %2 x %3</source>
        <extracomment>%1 is the space-ship part&apos;s name, %2 the number of boosters, %3 the thruster part&apos;s name.</extracomment>
        <translation>DISEÑO: %1 + %2 x %3</translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation>RECURSOS</translation>
    </message>
    <message>
        <source>  Budget    %1 of %2  (left %3)</source>
        <extracomment>The figures after the words line up in a column: keep each word padded to the same width.</extracomment>
        <translation>  Presupuesto  %1 de %2  (quedan %3)</translation>
    </message>
    <message>
        <source>  Mass      %1 t at lift-off (payload %2 t)</source>
        <extracomment>t is tonnes.</extracomment>
        <translation>  Masa         %1 t al despegar (carga útil %2 t)</translation>
    </message>
    <message>
        <source>  Thrust    %1 kN vs weight %2 kN</source>
        <extracomment>kN is kilonewtons.</extracomment>
        <translation>  Empuje       %1 kN frente a un peso de %2 kN</translation>
    </message>
    <message>
        <source>  T/W ratio %1  (needs %2 or more)</source>
        <extracomment>T/W is the thrust-to-weight ratio.</extracomment>
        <translation>  Relación E/P %1  (necesita %2 o más)</translation>
    </message>
    <message>
        <source>  Fuel      %1 gal, margin %2%</source>
        <translation>  Combustible  %1 gal, margen %2%</translation>
    </message>
    <message>
        <source>  Burn time %1 s with all engines</source>
        <extracomment>s is seconds.</extracomment>
        <translation>  Combustión   %1 s con todos los motores</translation>
    </message>
    <message>
        <source>REVIEW BOARD</source>
        <translation>COMITÉ DE REVISIÓN</translation>
    </message>
    <message>
        <source>  GO - no blocking findings.</source>
        <translation>  GO - ninguna observación bloqueante.</translation>
    </message>
    <message>
        <source>  [RED] %1</source>
        <extracomment>The tag of a finding that blocks the launch.</extracomment>
        <translation>  [ROJO] %1</translation>
    </message>
    <message>
        <source>  [AMBER] %1</source>
        <extracomment>The tag of a finding that warns.</extracomment>
        <translation>  [ÁMBAR] %1</translation>
    </message>
    <message>
        <source>  [GREEN] %1</source>
        <extracomment>The tag of a finding that praises.</extracomment>
        <translation>  [VERDE] %1</translation>
    </message>
    <message>
        <source>Design score: %1 / %2</source>
        <translation>Puntuación del diseño: %1 / %2</translation>
    </message>
    <message>
        <source>Press LAUNCH when the whole team agrees.</source>
        <translation>Pulsa LANZAR cuando todo el equipo esté de acuerdo.</translation>
    </message>
    <message>
        <source>Fix the RED findings before launch.</source>
        <translation>Corrige las observaciones en ROJO antes del lanzamiento.</translation>
    </message>
</context>
<context>
    <name>ShippedParts</name>
    <message>
        <source>SMALL SCOUT HULL - SPEC SHEET</source>
        <extracomment>The heading of a hull&apos;s data sheet, in capitals.</extracomment>
        <translation>CASCO PEQUEÑO DE RECONOCIMIENTO - FICHA TÉCNICA</translation>
    </message>
    <message>
        <source>Small Scout Hull</source>
        <extracomment>A space-ship hull&apos;s name.</extracomment>
        <translation>Casco pequeño de reconocimiento</translation>
    </message>
    <message>
        <source>A light, cheap hull for small satellites.</source>
        <translation>Un casco ligero y barato para satélites pequeños.</translation>
    </message>
    <message>
        <source>MEDIUM EXPLORER HULL - SPEC SHEET</source>
        <extracomment>The heading of a hull&apos;s data sheet, in capitals.</extracomment>
        <translation>CASCO MEDIANO DE EXPLORACIÓN - FICHA TÉCNICA</translation>
    </message>
    <message>
        <source>Medium Explorer Hull</source>
        <extracomment>A space-ship hull&apos;s name.</extracomment>
        <translation>Casco mediano de exploración</translation>
    </message>
    <message>
        <source>Room for a science orbiter and a long trip.</source>
        <translation>Espacio para un orbitador científico y un viaje largo.</translation>
    </message>
    <message>
        <source>LARGE HEAVY-LIFT HULL - SPEC SHEET</source>
        <extracomment>The heading of a hull&apos;s data sheet, in capitals.</extracomment>
        <translation>CASCO GRANDE DE CARGA PESADA - FICHA TÉCNICA</translation>
    </message>
    <message>
        <source>Large Heavy-Lift Hull</source>
        <extracomment>A space-ship hull&apos;s name.</extracomment>
        <translation>Casco grande de carga pesada</translation>
    </message>
    <message>
        <source>Carries heavy cargo, but it is heavy itself.</source>
        <translation>Lleva carga pesada, pero también pesa mucho.</translation>
    </message>
    <message>
        <source>LIGHT BOOSTER - SPEC SHEET</source>
        <extracomment>The heading of a booster&apos;s data sheet, in capitals.</extracomment>
        <translation>PROPULSOR LIGERO - FICHA TÉCNICA</translation>
    </message>
    <message>
        <source>Light Booster</source>
        <extracomment>A booster&apos;s name.</extracomment>
        <translation>Propulsor ligero</translation>
    </message>
    <message>
        <source>Small and cheap; use several for a heavy rocket.</source>
        <translation>Pequeño y barato; usa varios para un cohete pesado.</translation>
    </message>
    <message>
        <source>TWIN-CHAMBER BOOSTER - SPEC SHEET</source>
        <extracomment>The heading of a booster&apos;s data sheet, in capitals.</extracomment>
        <translation>PROPULSOR DE DOS CÁMARAS - FICHA TÉCNICA</translation>
    </message>
    <message>
        <source>Twin-Chamber Booster</source>
        <extracomment>A booster&apos;s name.</extracomment>
        <translation>Propulsor de dos cámaras</translation>
    </message>
    <message>
        <source>Two combustion chambers give three times the push of the light booster.</source>
        <translation>Dos cámaras de combustión dan el triple de empuje que el propulsor ligero.</translation>
    </message>
    <message>
        <source>HEAVY LIFT BOOSTER - SPEC SHEET</source>
        <extracomment>The heading of a booster&apos;s data sheet, in capitals.</extracomment>
        <translation>PROPULSOR DE CARGA PESADA - FICHA TÉCNICA</translation>
    </message>
    <message>
        <source>Heavy Lift Booster</source>
        <extracomment>A booster&apos;s name.</extracomment>
        <translation>Propulsor de carga pesada</translation>
    </message>
    <message>
        <source>The strongest push, and the thirstiest.</source>
        <translation>El empuje más fuerte, y el que más consume.</translation>
    </message>
</context>
<context>
    <name>TClassTableModel</name>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Mission</source>
        <translation>Misión</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Design score</source>
        <translation>Puntuación del diseño</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Puntuación final</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Calificación</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>landed</source>
        <extracomment>How a mission ended, in the class table; the saved files keep the English word.</extracomment>
        <translation>alunizado</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>estrellado</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abandonado</translation>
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
        <translation>%1 a los %2 s, %3 m/s hacia abajo, %4 m/s de lado</translation>
    </message>
    <message>
        <source>%1 at %2 s</source>
        <extracomment>A flight&apos;s milestone for a screen reader: %1 is the event, %2 the time in seconds (s).</extracomment>
        <translation>%1 a los %2 s</translation>
    </message>
    <message>
        <source>%1: not flown.</source>
        <extracomment>%1 is the flight: Launch or Moon flight.</extracomment>
        <translation>%1: sin vuelo.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the flight: Launch or Moon flight; %2 its milestones, one after another.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>no milestones</source>
        <translation>sin hitos</translation>
    </message>
    <message>
        <source>Flight plots</source>
        <translation>Gráficas del vuelo</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lanzamiento</translation>
    </message>
    <message>
        <source>Moon flight</source>
        <translation>Vuelo a la Luna</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Orbivane | Mission Control</source>
        <extracomment>The window&apos;s title; Orbivane is the game&apos;s name and stays as it is.</extracomment>
        <translation>Orbivane | Control de misión</translation>
    </message>
    <message>
        <source>Moon flight mission control</source>
        <translation>Control de misión del vuelo a la Luna</translation>
    </message>
    <message>
        <source>Game images were not found: %1 is not in %2.</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the folders searched for it.</extracomment>
        <translation>No se encuentran las imágenes del juego: %1 no está en %2.</translation>
    </message>
    <message>
        <source>Game images were not found: %1 is %2.</source>
        <extracomment>%1 is a picture&apos;s path, %2 what is wrong with the file (such as &quot;a folder, not a file&quot;).</extracomment>
        <translation>No se encuentran las imágenes del juego: %1 es %2.</translation>
    </message>
    <message>
        <source>Game images were not found: %1 cannot be read (it is damaged or cut short).</source>
        <extracomment>%1 is a picture&apos;s path.</extracomment>
        <translation>No se encuentran las imágenes del juego: %1 no se puede leer (está dañada o cortada).</translation>
    </message>
    <message>
        <source>Selected rocket image was not found: %1</source>
        <extracomment>%1 is the picture&apos;s file name.</extracomment>
        <translation>No se encuentra la imagen del cohete elegido: %1</translation>
    </message>
</context>
<context>
    <name>TReportForm</name>
    <message>
        <source>Orbivane | Mission Report</source>
        <translation>Orbivane | Informe de la misión</translation>
    </message>
    <message>
        <source>Mission report</source>
        <translation>Informe de la misión</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <extracomment>S is its Alt key.</extracomment>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <extracomment>P is its Alt key.</extracomment>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Orbivane report - %1 - %2.pdf</source>
        <extracomment>A file name: %1 is the mission, %2 the date (yyyy-mm-dd).</extracomment>
        <translation>Informe de Orbivane - %1 - %2.pdf</translation>
    </message>
    <message>
        <source>Orbivane report - %1 - %2 - %3.pdf</source>
        <extracomment>A file name: %1 is the team, %2 the mission, %3 the date (yyyy-mm-dd).</extracomment>
        <translation>Informe de Orbivane - %1 - %2 - %3.pdf</translation>
    </message>
    <message>
        <source>Orbivane report - %1</source>
        <extracomment>%1 is the mission&apos;s name.</extracomment>
        <translation>Informe de Orbivane - %1</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>no se pudo dibujar la página</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The title of a message box that says the report could not be saved or printed.</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>No se pudo guardar el informe en %1: %2.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
</context>
<context>
    <name>TSoundControls</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Ctrl+M turns sound on and off in every window</source>
        <extracomment>Ctrl+M is the key; M alone is the landing mode key in the Moon flight.</extracomment>
        <translation>Ctrl+M activa y quita el sonido en todas las ventanas</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Audio guidance</source>
        <translation>Guía de audio</translation>
    </message>
    <message>
        <source>Tones and spoken callouts to fly by ear; S speaks the status</source>
        <extracomment>S is the key that speaks the flight&apos;s status.</extracomment>
        <translation>Tonos y avisos hablados para volar de oído; S dice el estado</translation>
    </message>
</context>
<context>
    <name>TTeamNameBox</name>
    <message>
        <source>Your team has no name yet.
Type it in the TEAM NAME box: the class results are saved under it.</source>
        <extracomment>TEAM NAME is the box&apos;s label above the review board.</extracomment>
        <translation>Tu equipo todavía no tiene nombre.
Escríbelo en la casilla NOMBRE DEL EQUIPO: los resultados de la clase se guardan con ese nombre.</translation>
    </message>
    <message>
        <source>TEAM &amp;NAME  (for the class results)</source>
        <extracomment>N is its Alt key.</extracomment>
        <translation>NOMBRE DEL &amp;EQUIPO  (para los resultados de la clase)</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Required before launch. A made-up name is fine.</source>
        <translation>Obligatorio antes del lanzamiento. Vale un nombre inventado.</translation>
    </message>
    <message>
        <source>A made-up name is fine</source>
        <translation>Vale un nombre inventado</translation>
    </message>
</context>
<context>
    <name>TVerdictStrip</name>
    <message numerus="yes">
        <source>%n RED</source>
        <extracomment>A chip above the review board, kept short: the number of RED findings.</extracomment>
        <translation>
            <numerusform>%n ROJA</numerusform>
            <numerusform>%n ROJAS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n AMBER</source>
        <extracomment>A chip above the review board, kept short: the number of AMBER findings.</extracomment>
        <translation>
            <numerusform>%n ÁMBAR</numerusform>
            <numerusform>%n ÁMBAR</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n GREEN</source>
        <extracomment>A chip above the review board, kept short: the number of GREEN findings.</extracomment>
        <translation>
            <numerusform>%n VERDE</numerusform>
            <numerusform>%n VERDES</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n RED finding</source>
        <translation>
            <numerusform>%n observación en rojo</numerusform>
            <numerusform>%n observaciones en rojo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n RED findings</source>
        <translation>
            <numerusform>%n observación en rojo</numerusform>
            <numerusform>%n observaciones en rojo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n AMBER finding</source>
        <translation>
            <numerusform>%n observación en ámbar</numerusform>
            <numerusform>%n observaciones en ámbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n AMBER findings</source>
        <translation>
            <numerusform>%n observación en ámbar</numerusform>
            <numerusform>%n observaciones en ámbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n GREEN finding</source>
        <translation>
            <numerusform>%n observación en verde</numerusform>
            <numerusform>%n observaciones en verde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n GREEN findings</source>
        <translation>
            <numerusform>%n observación en verde</numerusform>
            <numerusform>%n observaciones en verde</numerusform>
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
        <translation>Veredicto: %1</translation>
    </message>
    <message>
        <source>Design score %1 of %2</source>
        <translation>Puntuación del diseño: %1 de %2</translation>
    </message>
</context>
<context>
    <name>TfrmClassResults</name>
    <message>
        <source>Export class results</source>
        <translation>Exportar los resultados de la clase</translation>
    </message>
    <message>
        <source>Orbivane | Class results</source>
        <translation>Orbivane | Resultados de la clase</translation>
    </message>
    <message>
        <source>Filter by team, mission, design, outcome or grade</source>
        <extracomment>The filter looks through every column of the table.</extracomment>
        <translation>Filtrar por equipo, misión, diseño, resultado o calificación</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Export summary &amp;PDF...</source>
        <translation>Exportar resumen en &amp;PDF...</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation>Resumen de la clase</translation>
    </message>
    <message>
        <source>Skipped files</source>
        <translation>Archivos omitidos</translation>
    </message>
    <message numerus="yes">
        <source>%n results in %1</source>
        <translation>
            <numerusform>%n resultado en %1</numerusform>
            <numerusform>%n resultados en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it was not read.</extracomment>
        <translation>Se omitió %1: %2.</translation>
    </message>
    <message>
        <source>The result %1 cannot be read: %2.</source>
        <translation>No se puede leer el resultado %1: %2.</translation>
    </message>
    <message>
        <source>Orbivane | Mission Report | %1</source>
        <extracomment>%1 is the team&apos;s name.</extracomment>
        <translation>Orbivane | Informe de la misión | %1</translation>
    </message>
    <message>
        <source>Orbivane class results - %1.%2</source>
        <extracomment>The file name offered for an export: %1 is the date, %2 the file&apos;s ending (csv, pdf).</extracomment>
        <translation>Orbivane resultados de la clase - %1.%2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved to %1: %2.</source>
        <translation>No se pudo guardar la tabla en %1: %2.</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The summary could not be saved to %1: %2.</source>
        <translation>No se pudo guardar el resumen en %1: %2.</translation>
    </message>
    <message>
        <source>Orbivane class results, %1</source>
        <extracomment>The summary page&apos;s title; %1 is the date.</extracomment>
        <translation>Orbivane, resultados de la clase, %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Filtro: %1</translation>
    </message>
    <message>
        <source>Orbivane class results</source>
        <translation>Orbivane, resultados de la clase</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>no se pudo dibujar la página</translation>
    </message>
</context>
<context>
    <name>TfrmGame</name>
    <message>
        <source>Missing picture: %1</source>
        <extracomment>%1 is the picture file&apos;s path.</extracomment>
        <translation>Falta la imagen: %1</translation>
    </message>
    <message>
        <source>Unreadable picture: %1 (%2)</source>
        <extracomment>%1 is the picture file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>No se puede leer la imagen: %1 (%2)</translation>
    </message>
    <message>
        <source>Unreadable picture: %1</source>
        <translation>No se puede leer la imagen: %1</translation>
    </message>
    <message>
        <source>The review board says NO-GO.</source>
        <translation>El comité de revisión dice NO-GO.</translation>
    </message>
    <message>
        <source>Fix the [RED] findings in the review panel first:</source>
        <extracomment>[RED] is the tag of the review board&apos;s blocking findings, as the board writes it.</extracomment>
        <translation>Primero corrige las observaciones [ROJO] del comité de revisión:</translation>
    </message>
    <message>
        <source>Hint: every mission has more than one design that works.</source>
        <translation>Pista: cada misión tiene más de un diseño que funciona.</translation>
    </message>
    <message>
        <source>Not every role has signed off.
Each player ticks their role in the TEAM GO / NO-GO list when they agree with the design.</source>
        <extracomment>TEAM GO / NO-GO names the sign-off list under the review board.</extracomment>
        <translation>Todavía no han dado el visto bueno todas las funciones.
Cada jugador marca su función en la lista EQUIPO GO / NO-GO cuando está de acuerdo con el diseño.</translation>
    </message>
    <message>
        <source>Rocket hull</source>
        <translation>Casco del cohete</translation>
    </message>
    <message>
        <source>Booster</source>
        <translation>Propulsor</translation>
    </message>
    <message>
        <source>%1 with %2 %3s</source>
        <extracomment>The rocket&apos;s picture: %1 is the hull&apos;s name, %2 the number of boosters, %3 the booster&apos;s name.</extracomment>
        <translation>%1 con %2 x %3</translation>
    </message>
    <message>
        <source>Left %1</source>
        <extracomment>A booster&apos;s picture; %1 is the booster&apos;s name.</extracomment>
        <translation>%1 izquierdo</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>%1 derecho</translation>
    </message>
    <message>
        <source>Outer left %1</source>
        <translation>%1 exterior izquierdo</translation>
    </message>
    <message>
        <source>Outer right %1</source>
        <translation>%1 exterior derecho</translation>
    </message>
    <message>
        <source>Missing file: %1</source>
        <extracomment>%1 is the part file&apos;s path.</extracomment>
        <translation>Falta el archivo: %1</translation>
    </message>
    <message>
        <source>MISSION DIRECTOR: %1 - %2</source>
        <extracomment>%1 is the mission&apos;s name, %2 where it goes.</extracomment>
        <translation>DIRECTOR DE LA MISIÓN: %1 - %2</translation>
    </message>
    <message>
        <source>Budget cap $%1 million. Payload %2 t. Fuel needed for the trip: %3 US gallons.</source>
        <extracomment>%1 is the budget in millions of dollars, %2 the payload in tonnes (t), %3 the fuel in US gallons.</extracomment>
        <translation>Presupuesto máximo: %1 millones de dólares. Carga útil: %2 t. Combustible para el viaje: %3 galones US.</translation>
    </message>
    <message>
        <source>Every choice is a trade: watch the review board on the right.</source>
        <translation>Cada elección tiene un precio: no pierdas de vista el comité de revisión a la derecha.</translation>
    </message>
    <message>
        <source>&amp;LAUNCH</source>
        <extracomment>The launch button of a design the review board accepts; L is its Alt key.</extracomment>
        <translation>&amp;LANZAR</translation>
    </message>
    <message>
        <source>NO-GO</source>
        <translation>NO-GO</translation>
    </message>
    <message>
        <source>Keep the Assets folder next to the program.</source>
        <translation>Deja la carpeta Assets junto al programa.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Mission Lead - budget and schedule</source>
        <translation>Jefe de misión - presupuesto y calendario</translation>
    </message>
    <message>
        <source>Spacecraft Engineer - mass and thrust</source>
        <translation>Ingeniero de la nave - masa y empuje</translation>
    </message>
    <message>
        <source>Science Lead - payload and objective</source>
        <translation>Jefe científico - carga útil y objetivo</translation>
    </message>
    <message>
        <source>Flight &amp; Comms Lead - fuel and landing</source>
        <translation>Jefe de vuelo y radio - combustible y alunizaje</translation>
    </message>
    <message>
        <source>Orbivane | Mission Design</source>
        <translation>Orbivane | Diseño de la misión</translation>
    </message>
    <message>
        <source>Rocket Build</source>
        <translation>Construcción del cohete</translation>
    </message>
    <message>
        <source>Building site with a crane under a blue sky</source>
        <translation>Una obra con una grúa bajo un cielo azul</translation>
    </message>
    <message>
        <source>Orbivane title logo</source>
        <translation>Logotipo de Orbivane</translation>
    </message>
    <message>
        <source>&amp;Base</source>
        <extracomment>Shows the space-ship hulls; B is its Alt key.</extracomment>
        <translation>&amp;Nave</translation>
    </message>
    <message>
        <source>&amp;Thrusters</source>
        <extracomment>Shows the booster types; T is its Alt key.</extracomment>
        <translation>M&amp;otores</translation>
    </message>
    <message>
        <source>Next part</source>
        <translation>Pieza siguiente</translation>
    </message>
    <message>
        <source>Previous part</source>
        <translation>Pieza anterior</translation>
    </message>
    <message>
        <source>Part data sheet</source>
        <translation>Ficha técnica de la pieza</translation>
    </message>
    <message>
        <source>Mission director&apos;s brief</source>
        <translation>Instrucciones del director de la misión</translation>
    </message>
    <message>
        <source>&amp;Moon Mission</source>
        <translation>&amp;Misión lunar</translation>
    </message>
    <message>
        <source>&amp;Launch</source>
        <translation>&amp;Lanzar</translation>
    </message>
    <message>
        <source>1. MISSION</source>
        <translation>1. MISIÓN</translation>
    </message>
    <message>
        <source>2. BOOSTERS</source>
        <translation>2. PROPULSORES</translation>
    </message>
    <message>
        <source>CREW</source>
        <extracomment>The number of players, above its list.</extracomment>
        <translation>TRIPULACIÓN</translation>
    </message>
    <message>
        <source>Ship and thrusters: Base / Thrusters and &lt; &gt; on the left.</source>
        <extracomment>Base, Thrusters, &lt; and &gt; are the buttons of the build page.</extracomment>
        <translation>Nave y motores: Nave / Motores y &lt; &gt; a la izquierda.</translation>
    </message>
    <message>
        <source>3. REVIEW BOARD  (live)</source>
        <translation>3. COMITÉ  (en directo)</translation>
    </message>
    <message>
        <source>4. TEAM GO / NO-GO  (each role signs off)</source>
        <translation>4. EQUIPO GO / NO-GO  (cada función da el visto bueno)</translation>
    </message>
    <message>
        <source>Review board</source>
        <translation>Comité de revisión</translation>
    </message>
    <message>
        <source>2 boosters</source>
        <translation>2 propulsores</translation>
    </message>
    <message>
        <source>4 boosters</source>
        <translation>4 propulsores</translation>
    </message>
    <message>
        <source>1 player (solo)</source>
        <translation>1 jugador (solo)</translation>
    </message>
    <message>
        <source>2 players</source>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>3 players</source>
        <translation>3 jugadores</translation>
    </message>
    <message>
        <source>4 players</source>
        <translation>4 jugadores</translation>
    </message>
    <message>
        <source>%1  (%2 t, cap $%3 M)</source>
        <extracomment>%1 is the mission&apos;s name, %2 its payload in tonnes (t), %3 its budget cap in millions of dollars.</extracomment>
        <translation>%1  (%2 t, máx. %3 M$)</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <extracomment>%1 is the player&apos;s number, %2 the role they sign off for.</extracomment>
        <translation>Jugador %1: %2</translation>
    </message>
    <message>
        <source>B&amp;rief</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TfrmLaunch</name>
    <message>
        <source>Rocket image file could not be read: %1. Reinstall the Assets folder next to the program.</source>
        <extracomment>%1 is the picture&apos;s path inside the program&apos;s folder.</extracomment>
        <translation>No se pudo leer la imagen del cohete: %1. Vuelve a instalar la carpeta Assets junto al programa.</translation>
    </message>
    <message>
        <source>Orbivane | Launch</source>
        <extracomment>The window&apos;s title; Orbivane is the game&apos;s name and stays as it is.</extracomment>
        <translation>Orbivane | Lanzamiento</translation>
    </message>
    <message>
        <source>ORBIVANE | LAUNCH</source>
        <extracomment>The panel&apos;s title, large capitals; the flight&apos;s status follows it on the same line.</extracomment>
        <translation>ORBIVANE | LANZAMIENTO</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>A button of 88 pixels; &amp; marks the Alt letter, which must differ from Start&apos;s, Pause&apos;s, Resume&apos;s and Back&apos;s.</extracomment>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&lt; &amp;Back to design</source>
        <extracomment>A button of 200 pixels; &amp; marks the Alt letter, which must differ from Start&apos;s, Pause&apos;s, Resume&apos;s and Reset&apos;s.</extracomment>
        <translation>&lt; &amp;Volver al diseño</translation>
    </message>
    <message>
        <source>Back to design</source>
        <translation>Volver al diseño</translation>
    </message>
    <message>
        <source>Launch scene</source>
        <translation>Escena del lanzamiento</translation>
    </message>
    <message>
        <source>Fuel gauge</source>
        <translation>Indicador de combustible</translation>
    </message>
    <message>
        <source>&amp;Fast x%1</source>
        <extracomment>A button of 110 pixels over the scene; %1 is how many times faster. &amp; marks the Alt letter.</extracomment>
        <translation>Rápi&amp;do x%1</translation>
    </message>
    <message>
        <source>Fast-forward x%1</source>
        <translation>Avance rápido x%1</translation>
    </message>
    <message>
        <source>Runs the climb at four times the speed. Key: F</source>
        <extracomment>F is the key that switches fast-forward; keep the letter.</extracomment>
        <translation>Hace el ascenso cuatro veces más rápido. Tecla: F</translation>
    </message>
    <message>
        <source>Orbit reached: &amp;continue to the Moon &gt;</source>
        <extracomment>A button of 330 pixels over the scene; &amp; marks the Alt letter, which must differ from the others&apos;.</extracomment>
        <translation>Órbita alcanzada: &amp;continuar hacia la Luna &gt;</translation>
    </message>
    <message>
        <source>Orbit reached: continue to the Moon</source>
        <translation>Órbita alcanzada: continuar hacia la Luna</translation>
    </message>
    <message>
        <source>Rocket image file not found: %1. Keep the Assets folder next to the program.</source>
        <extracomment>%1 is the picture&apos;s path inside the program&apos;s folder.</extracomment>
        <translation>No se encuentra la imagen del cohete: %1. Deja la carpeta Assets junto al programa.</translation>
    </message>
</context>
<context>
    <name>TfrmStart</name>
    <message>
        <source>A rocket on its launch pad at dusk, the full Moon rising</source>
        <extracomment>The start screen&apos;s picture, for a screen reader.</extracomment>
        <translation>Un cohete en su plataforma de lanzamiento al anochecer, con la Luna llena saliendo</translation>
    </message>
    <message>
        <source>Orbivane title logo</source>
        <extracomment>For a screen reader; &quot;Orbivane&quot; is the game&apos;s name and stays as it is.</extracomment>
        <translation>Logotipo de Orbivane</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>&amp;Class results</source>
        <translation>&amp;Resultados de la clase</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Names the list of languages the game speaks; the letter after &amp; is its Alt key.</extracomment>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of every window; System default follows the computer&apos;s settings</source>
        <extracomment>&quot;System default&quot; as the list&apos;s first entry says it.</extracomment>
        <translation>El idioma de todas las ventanas; Idioma del sistema sigue la configuración del ordenador</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language list: the language the computer is set to.</extracomment>
        <translation>Idioma del sistema</translation>
    </message>
</context>
</TS>
